#include "engineering/check_sizes.h"

#include "engineering/pipe_materials.h"

#include <algorithm>

namespace gasline {
namespace {

void addRows(CheckSizes& sizes, std::span<const CatalogueRow> rows) {
    for (const CatalogueRow& row : rows) {
        const CatalogueMaterial& kind = *catalogueMaterialNamed(row.material);
        const auto material = static_cast<std::size_t>(kind.pipeMaterial);
        sizes.byMaterial[material].push_back(row);
        if (kind.sdr > 0) {
            sizes.sdr[material] = kind.sdr;
        }
    }
}

CheckSizes noSizes() {
    const std::size_t materials = pipeMaterials().size();
    return {std::vector<std::vector<CatalogueRow>>(materials), std::vector<double>(materials, 0)};
}

void sortBySize(CheckSizes& sizes) {
    for (std::vector<CatalogueRow>& rows : sizes.byMaterial) {
        std::stable_sort(rows.begin(), rows.end(), [](const CatalogueRow& a, const CatalogueRow& b) {
            return a.internalDiameter < b.internalDiameter;
        });
    }
}

} // namespace

CheckSizes checkSizesOfRows(std::span<const CatalogueRow> rows) {
    CheckSizes sizes = noSizes();
    addRows(sizes, rows);
    sortBySize(sizes);
    return sizes;
}

} // namespace gasline
