#pragma once

#include "engineering/catalogue.h"

#include <map>
#include <optional>
#include <span>
#include <vector>

namespace gasline {

// The catalogue rows the check weighs for one material, smallest internal diameter first, and
// the SDR they were made to.
struct MaterialSizes {
    std::vector<CatalogueRow> rows;
    double sdr = 0; // 0: the check's usual SDR
};

// The sizes the check weighs, for each material: a material without rows weighs the page's
// series.
struct CheckSizes {
    std::map<PipeKind, MaterialSizes> byMaterial;

    // The sizes of a material, or nothing for a material without rows or for no material.
    const MaterialSizes* of(std::optional<PipeKind> material) const;
};

// All the rows of a catalogue, each as a size of its material.
CheckSizes checkSizesOfRows(std::span<const CatalogueRow> rows);

} // namespace gasline
