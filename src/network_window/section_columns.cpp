#include "network_window/section_columns.h"

#include <algorithm>
#include <vector>

namespace gasline::network {
namespace {

// The result columns in the order the window shows them: by their place, then as the table
// lists them.
const std::vector<ResultColumn>& shownResultColumns() {
    static const std::vector<ResultColumn> shown = [] {
        std::vector<ResultColumnRow> rows(resultColumns().begin(), resultColumns().end());
        std::stable_sort(rows.begin(), rows.end(), [](const ResultColumnRow& a, const ResultColumnRow& b) {
            return a.place < b.place;
        });
        std::vector<ResultColumn> columns;
        for (const ResultColumnRow& row : rows) {
            columns.push_back(row.column);
        }
        return columns;
    }();
    return shown;
}

} // namespace

std::optional<SectionColumn> inputColumnAt(int column) {
    if (column < 0 || column >= kInputColumnCount) {
        return std::nullopt;
    }
    return static_cast<SectionColumn>(column);
}

bool isNumericInput(int column) {
    const std::optional<SectionColumn> input = inputColumnAt(column);
    return input && sectionColumn(*input).isNumeric();
}

int resultColumnCount() {
    return static_cast<int>(shownResultColumns().size());
}

ResultColumn resultColumnAt(int column) {
    return shownResultColumns().at(static_cast<std::size_t>(column));
}

int resultColumnIndex(ResultColumn column) {
    const auto& shown = shownResultColumns();
    return static_cast<int>(std::find(shown.begin(), shown.end(), column) - shown.begin());
}

QString columnCaption(int column, NetworkPressure pressureClass) {
    if (const std::optional<SectionColumn> input = inputColumnAt(column)) {
        const std::string_view caption = sectionColumn(*input).caption;
        return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
    }
    return QString::fromStdString(
        resultCaption(resultColumn(resultColumnAt(column - kInputColumnCount)), pressureClass));
}

} // namespace gasline::network
