#include "batch/check_cells.h"

#include "engineering/code_check_input.h"
#include "engineering/code_check_lines.h"
#include "engineering/code_check_text.h"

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

std::span<const ColumnSpec> CheckCells::columns() {
    return kColumns;
}

void CheckCells::fill(const DiameterReadings& readings, const std::optional<double>& internalDiameter,
                      double standardDiameterMm, std::span<std::string> cells) {
    for (std::string& cell : cells) {
        cell.clear();
    }
    if (standardDiameterMm <= 0) {
        return;
    }
    CodeCheckSettings settings;
    settings.internalDiameter = internalDiameter;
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
    cells[9] = sizeOrNone(result.smallestPassing);
}

} // namespace gasline::batch
