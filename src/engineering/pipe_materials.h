#pragma once

#include "engineering/code_formulas.h"
#include "engineering/standard_series.h"

#include <array>
#include <span>
#include <string_view>

namespace gasline {

// Equivalent absolute roughness of the inner wall by the code of practice: the one table the
// materials, the check and its list of choices read.
struct RoughnessChoice {
    std::string_view name;
    double roughness; // cm
};
inline constexpr std::array<RoughnessChoice, 3> kRoughnessChoices{{
    {"Сталь новая", 0.01},
    {"Сталь в эксплуатации", 0.1},
    {"Полиэтилен", 0.0007},
}};

// A pipe material as the design-diameter formula, the standard series, the code's check and
// the catalogues see it. The coefficients are texts because the page's formula reads them as
// the lookup lists hold them.
struct PipeMaterial {
    std::string_view name;
    std::string_view coefficientB;
    std::string_view exponentM;
    std::string_view exponentM1;
    std::span<const SeriesRow> (*series)();
    // The row of kRoughnessChoices for a new pipe of this material.
    int roughnessChoice;
    // The series names the outer diameter (polyethylene, whose wall follows from its SDR)
    // rather than the internal one (steel).
    bool sizeIsOuterDiameter;
    // The built-in catalogues of pipes of this material, by their material names; the first
    // is the usual one.
    std::array<std::string_view, 2> catalogues;
};

// The materials in the order of the material list: a new material is a new row here (and
// its series in standard_series.cpp).
std::span<const PipeMaterial> pipeMaterials();

// The material at a list index, or nothing for -1 and any index outside the list.
const PipeMaterial* pipeMaterialAt(int index);

// B, m and m1 as numbers, read once from the very texts the page's formula reads.
const codecheck::MaterialCoefficients& coefficientsOf(const PipeMaterial& material);

double roughnessOf(const PipeMaterial& material);

// The internal diameter of a size of the material's series, mm: a polyethylene size is its
// outer diameter less two walls of its SDR.
double seriesInternalDiameter(const PipeMaterial& material, double size, double sdr);

} // namespace gasline
