#include "engineering/pipe_materials.h"

#include "formula/number_text.h"

namespace gasline {

namespace {

constexpr int kNewSteel = 0;
constexpr int kPolyethylene = 2;

constexpr std::array<PipeMaterial, 2> kPipeMaterials{{
    {"Сталь", "0.022", "2", "5", &steelSeries, kNewSteel, false, {"steel", "steel-vgp"}},
    {"Полиэтилен",
     "0.0446",
     "1.75",
     "4.75",
     &polyethyleneSeries,
     kPolyethylene,
     true,
     {"pe-sdr11", "pe-sdr17.6"}},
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

const codecheck::MaterialCoefficients& coefficientsOf(const PipeMaterial& material) {
    static const std::array<codecheck::MaterialCoefficients, kPipeMaterials.size()> kCoefficients = [] {
        std::array<codecheck::MaterialCoefficients, kPipeMaterials.size()> all{};
        for (std::size_t i = 0; i < kPipeMaterials.size(); ++i) {
            const PipeMaterial& row = kPipeMaterials[i];
            all[i] = {textToReal(row.coefficientB), textToReal(row.exponentM), textToReal(row.exponentM1)};
        }
        return all;
    }();
    return kCoefficients[static_cast<std::size_t>(&material - kPipeMaterials.data())];
}

double roughnessOf(const PipeMaterial& material) {
    return kRoughnessChoices[static_cast<std::size_t>(material.roughnessChoice)].roughness;
}

double seriesInternalDiameter(const PipeMaterial& material, double size, double sdr) {
    return material.sizeIsOuterDiameter ? size - 2 * codecheck::polyethyleneWall(size, sdr) : size;
}

} // namespace gasline
