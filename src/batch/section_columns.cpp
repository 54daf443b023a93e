/*
 * Computes the diameter page's results for each section of a batch table and lays them into ten
 * fixed cells, followed by the check's cells when the check is enabled. The constructor builds the
 * column list once. compute runs a fresh SectionCalculator on the row's readings, lets CheckCells
 * fill the cells after the first ten, and then moves the page's texts into the first ten. A failed
 * calculation, a failed check or a figure outside the printable range makes compute return false,
 * with the reason in the error column.
 */
#include "batch/section_columns.h"

#include "batch/check_cells.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"

#include <cmath>
#include <iterator>
#include <optional>

namespace gasline::batch {
namespace {

// compute writes cells[0] to cells[9] in this order, so moving an entry means renumbering those
// assignments; the error column must stay tenth.
constexpr ComputedColumn kColumns[] = {
    {"design_diameter", tables::CellKind::Number}, {"standard_diameter", tables::CellKind::Number},
    {"velocity", tables::CellKind::Number},        {"velocity_over_limit", tables::CellKind::Flag},
    {"reynolds", tables::CellKind::Number},        {"reynolds_over_100000", tables::CellKind::Flag},
    {"friction_factor", tables::CellKind::Number}, {"pressure_drop", tables::CellKind::Number},
    {"specific_loss", tables::CellKind::Number},   {kErrorColumn, tables::CellKind::Text},
};

const char* flag(bool value) {
    return value ? "true" : "false";
}

// A figure of the page that is 0, or beyond the fifteen digits the program writes either
// way (10^15 and more, below 10^-15), tells of inputs far outside any pipeline — a length of
// 1e-300 gives a specific loss of 303 digits and a pressure drop of 0 — rather than of a
// section. Returns why, naming the first such column, or the empty text.
std::string figureOutOfRange(const std::vector<std::string>& cells) {
    // Only Number columns are tested. A cell readNumber cannot read counts as magnitude 0 and is
    // refused, and the negated test also refuses NaN: "1e-16" and "1e15" fail, "999999999999999"
    // passes.
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        if (kColumns[i].kind != tables::CellKind::Number) {
            continue;
        }
        const std::optional<double> value = tables::readNumber(cells[i]);
        const double magnitude = value ? std::fabs(*value) : 0;
        if (!(magnitude >= 1e-15 && magnitude < 1e15)) {
            return "Результат вне диапазона чисел: исходные данные слишком малы или велики (" +
                   std::string(kColumns[i].name) + " " + tables::quotedCell(cells[i]) + ")";
        }
    }
    return {};
}

} // namespace

// Delegates with the check switched on or off and no sizes of its own.
SectionColumns::SectionColumns(bool withCheck) : SectionColumns(CheckOptions{withCheck, {}}) {}

SectionColumns::SectionColumns(CheckOptions check)
    : check_(std::move(check)), columns_(std::begin(kColumns), std::end(kColumns)) {
    // The check's columns go after the page's ten, so the check's cells start at index
    // std::size(kColumns), which is 10.
    if (check_.enabled) {
        const auto check = CheckCells::columns();
        columns_.insert(columns_.end(), check.begin(), check.end());
    }
}

std::span<const ComputedColumn> SectionColumns::columns() const& {
    return columns_;
}

bool SectionColumns::compute(const SectionRow& row, std::vector<std::string>& cells) {
    const DiameterReadings readings = SectionCalculator::freshReadings(row);
    SectionTexts texts = calculator_.calculate(readings);
    const bool computed = texts.error.empty();
    std::string checkError;
    // The check runs before texts are moved out. It gets the standard diameter only when the
    // page's calculation succeeded, and 0 otherwise.
    if (check_.enabled) {
        checkError = CheckCells::fill(readings, row, computed ? texts.standardDiameterMm : 0, check_.sizes,
                                      std::span(cells).subspan(std::size(kColumns)));
    }
    cells[0] = std::move(texts.designDiameter);
    cells[1] = std::move(texts.standardDiameter);
    cells[2] = std::move(texts.velocity);
    // When the calculation failed, the flag cells stay empty rather than showing "false".
    cells[3] = computed ? flag(texts.velocityOverLimit) : "";
    cells[4] = std::move(texts.reynolds);
    cells[5] = computed ? flag(texts.reynoldsOver100000) : "";
    cells[6] = std::move(texts.frictionFactor);
    cells[7] = std::move(texts.pressureDrop);
    cells[8] = std::move(texts.specificLoss);
    // A check failure takes the error cell over from the page's own error text and is prefixed so
    // the reader can tell the two apart.
    cells[9] = checkError.empty() ? std::move(texts.error) : "Проверка по СП: " + checkError;
    if (!computed) {
        return false;
    }
    // Every cell is cleared, including the check's, so that no figures are shown beside the
    // out-of-range reason.
    if (std::string outOfRange = figureOutOfRange(cells); !outOfRange.empty()) {
        for (std::string& cell : cells) {
            cell.clear();
        }
        cells[9] = std::move(outOfRange);
        return false;
    }
    // A row whose page results are fine but whose check failed keeps its figures and still reports
    // false.
    return checkError.empty();
}

} // namespace gasline::batch
