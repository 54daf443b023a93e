#include "batch/section_columns.h"

#include "batch/check_cells.h"

#include <iterator>

namespace gasline::batch {
namespace {

constexpr ColumnSpec kColumns[] = {
    {"design_diameter", CellKind::Number}, {"standard_diameter", CellKind::Number},
    {"velocity", CellKind::Number},        {"velocity_over_limit", CellKind::Flag},
    {"reynolds", CellKind::Number},        {"reynolds_over_100000", CellKind::Flag},
    {"friction_factor", CellKind::Number}, {"pressure_drop", CellKind::Number},
    {"specific_loss", CellKind::Number},   {kErrorColumn, CellKind::Text},
};

const char* flag(bool value) {
    return value ? "true" : "false";
}

} // namespace

SectionColumns::SectionColumns(bool withCheck) : SectionColumns(CheckOptions{withCheck, {}}) {}

SectionColumns::SectionColumns(CheckOptions check)
    : check_(std::move(check)), columns_(std::begin(kColumns), std::end(kColumns)) {
    if (check_.enabled) {
        const auto check = CheckCells::columns();
        columns_.insert(columns_.end(), check.begin(), check.end());
    }
}

std::span<const ColumnSpec> SectionColumns::columns() const& {
    return columns_;
}

bool SectionColumns::compute(const SectionRow& row, std::vector<std::string>& cells) {
    const DiameterReadings readings = SectionCalculator::freshReadings(row);
    SectionTexts texts = calculator_.calculate(readings);
    const bool computed = texts.error.empty();
    if (check_.enabled) {
        CheckCells::fill(readings, row, computed ? texts.standardDiameterMm : 0, check_.sizes,
                         std::span(cells).subspan(std::size(kColumns)));
    }
    cells[0] = std::move(texts.designDiameter);
    cells[1] = std::move(texts.standardDiameter);
    cells[2] = std::move(texts.velocity);
    cells[3] = computed ? flag(texts.velocityOverLimit) : "";
    cells[4] = std::move(texts.reynolds);
    cells[5] = computed ? flag(texts.reynoldsOver100000) : "";
    cells[6] = std::move(texts.frictionFactor);
    cells[7] = std::move(texts.pressureDrop);
    cells[8] = std::move(texts.specificLoss);
    cells[9] = std::move(texts.error);
    return computed;
}

} // namespace gasline::batch
