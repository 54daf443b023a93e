#pragma once

#include "engineering/standard_series.h"

#include <span>
#include <string_view>

namespace gasline {

// A pipe material as the design-diameter formula and the standard series see it. The
// coefficients are texts because the formula reads them as the lookup lists hold them.
struct PipeMaterial {
    std::string_view name;
    std::string_view coefficientB;
    std::string_view exponentM;
    std::string_view exponentM1;
    std::span<const SeriesRow> (*series)();
    // Equivalent absolute roughness of the inner wall, cm, as the help text gives it; no
    // formula of the program reads it yet.
    double roughnessCm;
};

// The materials in the order of the material list: a new material is a new row here (and
// its series in standard_series.cpp).
std::span<const PipeMaterial> pipeMaterials();

// The material at a list index, or nothing for -1 and any index outside the list.
const PipeMaterial* pipeMaterialAt(int index);

} // namespace gasline
