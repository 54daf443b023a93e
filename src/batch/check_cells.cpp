#include "batch/check_cells.h"

#include "batch/catalogue_file.h"
#include "engineering/code_check_input.h"
#include "engineering/code_check_lines.h"
#include "engineering/code_check_text.h"
#include "engineering/pipe_materials.h"

#include <algorithm>

namespace gasline::batch {
namespace {

constexpr ColumnSpec kColumns[] = {
    {"sp_internal_diameter", CellKind::Number},
    {"sp_reynolds", CellKind::Number},
    {"sp_regime", CellKind::Text},
    {"sp_friction_factor", CellKind::Number},
    {"sp_pressure_drop", CellKind::Number},
    {"sp_loss_used_percent", CellKind::Number},
    {"sp_velocity", CellKind::Number},
    {"sp_velocity_limit", CellKind::Number},
    {"sp_design_diameter", CellKind::Number},
    {"sp_smallest_passing_size", CellKind::Number},
};

} // namespace

std::variant<CheckSizes, std::string> checkSizesOf(const std::vector<std::string>& choices,
                                                   const Catalogue& catalogue) {
    const std::size_t materials = pipeMaterials().size();
    CheckSizes sizes{std::vector<std::vector<CatalogueRow>>(materials), std::vector<double>(materials, 0)};
    for (const std::string& choice : choices) {
        std::vector<CatalogueRow> rows;
        if (catalogueMaterialNamed(choice) != nullptr) {
            const auto named = catalogue.rowsOf(choice);
            if (named.empty()) {
                return "--sizes: в каталоге нет труб " + choice;
            }
            rows.assign(named.begin(), named.end());
        } else {
            auto file = readCatalogueFile(choice);
            if (const auto* error = std::get_if<std::string>(&file)) {
                return "--sizes: " + *error;
            }
            const auto all = std::get<Catalogue>(file).rows();
            rows.assign(all.begin(), all.end());
        }
        for (const CatalogueRow& row : rows) {
            const CatalogueMaterial& kind = *catalogueMaterialNamed(row.material);
            const auto material = static_cast<std::size_t>(kind.pipeMaterial);
            sizes.byMaterial[material].push_back(row);
            if (kind.sdr > 0) {
                sizes.sdr[material] = kind.sdr;
            }
        }
    }
    for (std::vector<CatalogueRow>& rows : sizes.byMaterial) {
        std::stable_sort(rows.begin(), rows.end(), [](const CatalogueRow& a, const CatalogueRow& b) {
            return a.internalDiameter < b.internalDiameter;
        });
    }
    return sizes;
}

std::span<const ColumnSpec> CheckCells::columns() {
    return kColumns;
}

void CheckCells::fill(const DiameterReadings& readings, const SectionRow& row, double standardDiameterMm,
                      const CheckSizes& sizes, std::span<std::string> cells) {
    for (std::string& cell : cells) {
        cell.clear();
    }
    if (standardDiameterMm <= 0) {
        return;
    }
    CodeCheckSettings settings;
    settings.internalDiameter = row.diameter;
    settings.allowancePercent = row.allowance.value_or(settings.allowancePercent);
    const auto material = static_cast<std::size_t>(readings.material);
    if (material < sizes.byMaterial.size()) {
        settings.catalogueSizes = sizes.byMaterial[material];
        settings.sdr = sizes.sdr[material] > 0 ? sizes.sdr[material] : settings.sdr;
    }
    const CodeCheckResult result =
        checkFigures(checkInputOf(readings, CheckedPage::Diameter, standardDiameterMm), settings,
                     SizeTable::UntilBothSizes);
    if (!result.error.empty()) {
        return;
    }
    const DiameterFigures& section = result.section;
    cells[0] = fixedText(section.diameter, 1);
    cells[1] = fixedText(section.reynolds, 2);
    cells[2] = regimeName(section.friction.regime);
    cells[3] = fixedText(section.friction.lambda, 7);
    cells[4] = lossText(section.pressureDrop, result.pressureClass);
    cells[5] = fixedText(section.lossPercent, 2);
    // The velocity the limit applies to: at the network's pressure, which for low pressure is
    // the velocity at normal conditions.
    cells[6] = fixedText(section.velocityAtPressure, 2);
    cells[7] = plainText(result.velocityLimit);
    cells[8] = fixedText(result.designDiameter, 2);
    cells[9] = sizeOrNone(result.smallestPassing, result.catalogueSizes);
}

} // namespace gasline::batch
