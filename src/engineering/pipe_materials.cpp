#include "engineering/pipe_materials.h"

#include <array>

namespace gasline {

namespace {

constexpr std::array<PipeMaterial, 2> kPipeMaterials{{
    {"Сталь", "0.022", "2", "5", &steelSeries, 0.01},
    {"Полиэтилен", "0.0446", "1.75", "4.75", &polyethyleneSeries, 0.002},
}};

} // namespace

std::span<const PipeMaterial> pipeMaterials() {
    return kPipeMaterials;
}

const PipeMaterial* pipeMaterialAt(int index) {
    if (index < 0 || index >= static_cast<int>(kPipeMaterials.size())) {
        return nullptr;
    }
    return &kPipeMaterials[static_cast<std::size_t>(index)];
}

} // namespace gasline
