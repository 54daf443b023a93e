#include "engineering/catalogue.h"

#include "engineering/pipe_materials.h"

#include <algorithm>
#include <array>

namespace gasline {

namespace {

constexpr std::array<CatalogueMaterial, 4> kCatalogueMaterials{{
    {"steel", PipeKind::Steel, 0, "ГОСТ 10704-91", "сталь электросварная, ГОСТ 10704-91"},
    {"steel-vgp", PipeKind::Steel, 0, "ГОСТ 3262-75", "сталь водогазопроводная, ГОСТ 3262-75"},
    {"pe-sdr11", PipeKind::Polyethylene, 11, "ГОСТ Р 50838-2009", "полиэтилен SDR 11, ГОСТ Р 50838-2009"},
    {"pe-sdr17.6", PipeKind::Polyethylene, 17.6, "ГОСТ Р 50838-2009",
     "полиэтилен SDR 17.6, ГОСТ Р 50838-2009"},
}};

std::size_t materialOrder(std::string_view name) {
    const auto found = std::find_if(kCatalogueMaterials.begin(), kCatalogueMaterials.end(),
                                    [&](const CatalogueMaterial& material) { return material.name == name; });
    return static_cast<std::size_t>(found - kCatalogueMaterials.begin());
}

} // namespace

std::span<const CatalogueMaterial> catalogueMaterials() {
    return kCatalogueMaterials;
}

const CatalogueMaterial* catalogueMaterialNamed(std::string_view name) {
    const std::size_t order = materialOrder(name);
    return order < kCatalogueMaterials.size() ? &kCatalogueMaterials[order] : nullptr;
}

std::string catalogueMaterialNames() {
    std::string names;
    for (const CatalogueMaterial& material : kCatalogueMaterials) {
        names += (names.empty() ? "" : ", ") + std::string(material.name);
    }
    return names;
}

const PipeMaterial& pipeMaterialOf(const CatalogueMaterial& material) {
    return pipeMaterial(material.pipeKind);
}

Catalogue::Catalogue(std::vector<CatalogueRow> rows) : rows_(std::move(rows)) {
    std::stable_sort(rows_.begin(), rows_.end(), [](const CatalogueRow& a, const CatalogueRow& b) {
        const std::size_t orderA = materialOrder(a.material);
        const std::size_t orderB = materialOrder(b.material);
        return orderA != orderB ? orderA < orderB : a.internalDiameter < b.internalDiameter;
    });
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (runs_.empty() || runs_.back().material != rows_[i].material) {
            const CatalogueMaterial* material = catalogueMaterialNamed(rows_[i].material);
            runs_.push_back({material != nullptr ? material->name : std::string_view(), i, i});
        }
        runs_.back().end = i + 1;
    }
}

std::span<const CatalogueRow> Catalogue::rowsOf(std::string_view material) const {
    for (const Run& run : runs_) {
        if (!run.material.empty() && run.material == material) {
            return std::span(rows_).subspan(run.begin, run.end - run.begin);
        }
    }
    return {};
}

const CatalogueRow* Catalogue::find(std::string_view material, std::string_view size) const {
    const std::span<const CatalogueRow> rows = rowsOf(material);
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const CatalogueRow& row) { return row.size == size; });
    return found != rows.end() ? &*found : nullptr;
}

} // namespace gasline
