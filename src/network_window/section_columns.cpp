#include "network_window/section_columns.h"

#include "network_window/value_words.h"

#include <algorithm>
#include <string_view>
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

// The words of a column of words: the captions its list offers, or with `everyWord` also
// the keys and aliases a pasted block may use; none for any other column.
QStringList wordsOfColumn(SectionColumn column, bool everyWord) {
    switch (column) {
    case SectionColumn::Part:
        return captionsOf(kSectionParts, everyWord);
    case SectionColumn::Laying:
        return captionsOf(kLayings, everyWord);
    case SectionColumn::Allowance:
        return captionsOf(kInternalAllowances, everyWord);
    default:
        return {};
    }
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
        return fromView(sectionColumn(*input).caption);
    }
    return QString::fromStdString(
        resultCaption(resultColumn(resultColumnAt(column - kInputColumnCount)), pressureClass));
}

QString inputCellText(const NetworkSection& section, SectionColumn column) {
    switch (column) {
    case SectionColumn::Part:
        return fromView(nameOf(kSectionParts, section.part).caption);
    case SectionColumn::Laying:
        return fromView(nameOf(kLayings, section.laying).caption);
    case SectionColumn::Allowance:
        if (section.internalAllowance != InternalAllowance::None) {
            return fromView(nameOf(kInternalAllowances, section.internalAllowance).caption);
        }
        break;
    default:
        break;
    }
    return QString::fromStdString(sectionCell(section, column));
}

QStringList cellChoices(SectionColumn column) {
    return wordsOfColumn(column, false);
}

QStringList cellWords(SectionColumn column) {
    return wordsOfColumn(column, true);
}

bool isChoiceOnly(SectionColumn column) {
    return !cellChoices(column).isEmpty() && !sectionColumn(column).isNumeric();
}

} // namespace gasline::network
