#include "engineering/check_sizes.h"

#include <algorithm>

namespace gasline {

const MaterialSizes* CheckSizes::of(std::optional<PipeKind> material) const {
    const auto found = material ? byMaterial.find(*material) : byMaterial.end();
    return found != byMaterial.end() ? &found->second : nullptr;
}

CheckSizes checkSizesOfRows(std::span<const CatalogueRow> rows) {
    CheckSizes sizes;
    for (const CatalogueRow& row : rows) {
        const CatalogueMaterial& catalogueMaterial = *catalogueMaterialNamed(row.material);
        MaterialSizes& material = sizes.byMaterial[catalogueMaterial.pipeKind];
        material.rows.push_back(row);
        if (catalogueMaterial.sdr > 0) {
            material.sdr = catalogueMaterial.sdr;
        }
    }
    for (auto& material : sizes.byMaterial) {
        std::vector<CatalogueRow>& ofMaterial = material.second.rows;
        std::stable_sort(ofMaterial.begin(), ofMaterial.end(),
                         [](const CatalogueRow& a, const CatalogueRow& b) {
                             return a.internalDiameter < b.internalDiameter;
                         });
    }
    return sizes;
}

} // namespace gasline
