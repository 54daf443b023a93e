#include "engineering/pipe_materials.h"

#include "formula/number_text.h"

#include <algorithm>

namespace gasline {

namespace {

// Rows of kRoughnessChoices.
constexpr int kNewSteelRoughness = 0;
constexpr int kPolyethyleneRoughness = 2;

constexpr std::array<PipeMaterial, 2> kPipeMaterials{{
    {PipeKind::Steel, "Сталь", "0.022", "2", "5", &steelSeries, kNewSteelRoughness, false},
    {PipeKind::Polyethylene, "Полиэтилен", "0.0446", "1.75", "4.75", &polyethyleneSeries,
     kPolyethyleneRoughness, true},
}};

} // namespace

std::span<const PipeMaterial> pipeMaterials() {
    return kPipeMaterials;
}

const PipeMaterial& pipeMaterial(PipeKind kind) {
    // Every kind has its row; the tests walk them all.
    return *std::find_if(kPipeMaterials.begin(), kPipeMaterials.end(),
                         [kind](const PipeMaterial& row) { return row.kind == kind; });
}

std::optional<PipeKind> pipeKindOnLine(int line) {
    if (line < 0 || line >= static_cast<int>(kPipeMaterials.size())) {
        return std::nullopt;
    }
    return kPipeMaterials[static_cast<std::size_t>(line)].kind;
}

int lineOf(std::optional<PipeKind> kind) {
    return kind ? static_cast<int>(&pipeMaterial(*kind) - kPipeMaterials.data()) : -1;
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

double roughnessInService(const PipeMaterial& material) {
    constexpr std::size_t kSteelInService = 1;
    return material.kind == PipeKind::Steel ? kRoughnessChoices[kSteelInService].roughness
                                            : roughnessOf(material);
}

double seriesInternalDiameter(const PipeMaterial& material, double size, double sdr) {
    return material.sizeIsOuterDiameter ? size - 2 * codecheck::polyethyleneWall(size, sdr) : size;
}

} // namespace gasline
