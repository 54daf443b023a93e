#pragma once

#include "engineering/catalogue.h"

#include <span>
#include <vector>

namespace gasline {

// The sizes the check weighs, for each material of the page's list: none, the page's series;
// otherwise catalogue rows, smallest internal diameter first, and the SDR they were made to.
struct CheckSizes {
    std::vector<std::vector<CatalogueRow>> byMaterial;
    std::vector<double> sdr; // 0: the check's usual SDR
};

// All the rows of a catalogue, each as a size of its material.
CheckSizes checkSizesOfRows(std::span<const CatalogueRow> rows);

} // namespace gasline
