#pragma once

#include "engineering/code_formulas.h"
#include "engineering/pipe_kind.h"
#include "engineering/standard_series.h"

#include <array>
#include <optional>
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
    PipeKind kind;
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
};

// The materials in the order of the page's material list: a new material is a new kind and
// a new row (and its series in standard_series.cpp).
std::span<const PipeMaterial> pipeMaterials();

const PipeMaterial& pipeMaterial(PipeKind kind);

// The material on a line of the page's material list, or nothing for -1 (no line chosen) and
// any line outside the list; and the line that shows a material (-1 for nothing).
std::optional<PipeKind> pipeKindOnLine(int line);
int lineOf(std::optional<PipeKind> kind);

// B, m and m1 as numbers, read once from the very texts the page's formula reads.
const codecheck::MaterialCoefficients& coefficientsOf(const PipeMaterial& material);

double roughnessOf(const PipeMaterial& material);
// The roughness of a pipe that has been in service: steel's grows tenfold, polyethylene's
// stays what it was new.
double roughnessInService(const PipeMaterial& material);

// The internal diameter of a size of the material's series, mm: a polyethylene size is its
// outer diameter less two walls of its SDR.
double seriesInternalDiameter(const PipeMaterial& material, double size, double sdr);

} // namespace gasline
