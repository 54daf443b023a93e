#pragma once

#include "batch/csv_reader.h"
#include "engineering/section_input.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gasline::batch {

// One section as the table gives it. A value the table leaves out (no column, or an empty
// cell) keeps the page's start value.
struct SectionRow : SectionInput {
    std::optional<double> diameter;  // internal diameter for the code-of-practice check, mm
    std::optional<double> allowance; // % for local resistances in the check; empty: the check's 10
};

enum class Column {
    Name,
    Category,
    Material,
    Flow,
    Density,
    Length,
    AllowableLoss,
    Pressure,
    Diameter,
    Allowance
};

// The columns of one table, in the order of its header, and how a record becomes a section.
class SectionTable {
public:
    // The table whose header row is `header`; a name that is not a column, a repeated
    // name or an empty one gives the message (in Russian) instead. A column goes by its
    // name or by the words the pages use for it, in any letter case, with its unit in
    // brackets or after a comma ignored: "Расход, нм3/ч" is `flow`.
    static std::variant<SectionTable, std::string> fromHeader(const std::vector<std::string>& header);

    // Reads `record` into `row`. Returns the empty text, or why the record cannot be read,
    // in Russian, beginning with its line number.
    std::string read(const Record& record, SectionRow& row) const;

    // The header names as given (without surrounding spaces).
    const std::vector<std::string>& names() const { return names_; }
    Column columnAt(std::size_t index) const { return columns_[index]; }
    // Whether column `index` holds a number.
    bool isNumeric(std::size_t index) const;

private:
    std::vector<std::string> names_;
    std::vector<Column> columns_;
};

// A cell without the spaces and tabs around it.
std::string_view trimmedCell(std::string_view cell);

// A header name as it is compared with the names of the columns: without a unit in brackets
// or after a comma ("Расход, нм3/ч", "Длина (м)", "density [кг/м3]"), blanks single, Latin
// and Cyrillic letters in lower case.
std::string comparableHeaderName(std::string_view name);

// A message about input line `line`: "строка 5: …".
std::string lineMessage(std::size_t line, std::string_view what);

// A number cell: an optional sign, digits with "." or "," as the decimal mark, an optional
// exponent, spaces around allowed. Valued as the page values the same text typed into a
// field, so that a table and the page compute with the very same double. A number beyond
// the range of a double is none.
std::optional<double> readNumber(std::string_view cell);
// Whether `cell` is written as a number, in range or not.
bool isNumberText(std::string_view cell);

// The decimal mark of a table with `separator` whose first section is `first`: a comma
// separates the cells only where the point is the mark; with semicolons, the mark the
// first section's numbers use, or the comma of Russian-locale spreadsheets if none has one.
char detectDecimalMark(char separator, const SectionTable& table, const Record& first);
// The same for any table, its columns that hold numbers marked in `numericColumns`.
char detectDecimalMark(char separator, const std::vector<bool>& numericColumns, const Record& first);

} // namespace gasline::batch
