#include "batch/check_cells.h"

#include "engineering/code_check_input.h"
#include "engineering/code_check_lines.h"
#include "engineering/code_check_text.h"
#include "tables/catalogue_file.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace gasline::batch {
namespace {

constexpr ComputedColumn kColumns[] = {
    {"sp_internal_diameter", tables::CellKind::Number},
    {"sp_reynolds", tables::CellKind::Number},
    {"sp_regime", tables::CellKind::Text},
    {"sp_friction_factor", tables::CellKind::Number},
    {"sp_pressure_drop", tables::CellKind::Number},
    {"sp_loss_used_percent", tables::CellKind::Number},
    {"sp_velocity", tables::CellKind::Number},
    {"sp_velocity_limit", tables::CellKind::Number},
    {"sp_design_diameter", tables::CellKind::Number},
    {"sp_smallest_passing_size", tables::CellKind::Number},
};

// From 10^15 on, a figure's text has more digits than the fifteen significant ones the
// program writes.
constexpr double kLargestShownFigure = 1e15;
constexpr const char* kFiguresOutOfRange =
    "результаты проверки вне диапазона чисел: исходные данные слишком малы или велики";

} // namespace

Checked<CheckSizes> checkSizesOf(const std::vector<std::string>& choices, const Catalogue& catalogue) {
    std::vector<CatalogueRow> rows;
    for (const std::string& choice : choices) {
        if (catalogueMaterialNamed(choice) != nullptr) {
            const auto named = catalogue.rowsOf(choice);
            if (named.empty()) {
                return Fault{.line = 0, .message = "--sizes: в каталоге нет труб " + choice};
            }
            rows.insert(rows.end(), named.begin(), named.end());
        } else {
            const auto file = tables::readCatalogueFile(choice);
            if (!file.ok()) {
                return Fault{.line = 0, .message = "--sizes: " + faultText(file.faults())};
            }
            const auto fileRows = file.value().rows();
            rows.insert(rows.end(), fileRows.begin(), fileRows.end());
        }
    }
    return checkSizesOfRows(rows);
}

std::span<const ComputedColumn> CheckCells::columns() {
    return kColumns;
}

std::string CheckCells::fill(const DiameterReadings& readings, const SectionRow& row,
                             double standardDiameterMm, const CheckSizes& sizes,
                             std::span<std::string> cells) {
    for (std::string& cell : cells) {
        cell.clear();
    }
    if (standardDiameterMm <= 0) {
        return {};
    }
    CodeCheckSettings settings;
    settings.internalDiameter = row.diameter;
    settings.allowancePercent = row.allowance.value_or(settings.allowancePercent);
    if (const MaterialSizes* material = sizes.of(readings.material)) {
        settings.catalogueSizes = material->rows;
        settings.sdr = material->sdr > 0 ? material->sdr : settings.sdr;
    }
    const CodeCheckResult result =
        checkFigures(checkInputOf(readings, CheckedPage::Diameter, standardDiameterMm), settings,
                     SizeTable::UntilBothSizes);
    if (!result.error.empty()) {
        return result.error;
    }
    const DiameterFigures& section = result.section;
    // Inputs far outside any pipeline (a diameter of 5e-324 or 1e-50 mm, a flow of 1e-300)
    // give figures that are no numbers at all, a loss that vanishes, or texts of hundreds of
    // digits of which only the first fifteen mean anything: none of them is a check.
    const double figures[] = {section.reynolds,    section.friction.lambda,    section.pressureDrop,
                              section.lossPercent, section.velocityAtPressure, result.designDiameter};
    const bool shownExactly = std::all_of(std::begin(figures), std::end(figures), [](double figure) {
        return std::isfinite(figure) && std::fabs(figure) < kLargestShownFigure;
    });
    if (!shownExactly || !(section.pressureDrop > 0)) {
        return kFiguresOutOfRange;
    }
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
    return {};
}

} // namespace gasline::batch
