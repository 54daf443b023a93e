#pragma once

#include "engineering/section_input.h"
#include "tables/csv_reader.h"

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
    std::string read(const tables::Record& record, SectionRow& row) const;

    // The header names as given (without surrounding spaces).
    const std::vector<std::string>& names() const { return names_; }
    Column columnAt(std::size_t index) const { return columns_[index]; }
    // Whether column `index` holds a number.
    bool isNumeric(std::size_t index) const;

private:
    std::vector<std::string> names_;
    std::vector<Column> columns_;
};

// The decimal mark of a table with `separator` whose first section is `first`: a comma
// separates the cells only where the point is the mark; with semicolons, the mark the
// first section's numbers use, or the comma of Russian-locale spreadsheets if none has one.
char detectDecimalMark(char separator, const SectionTable& table, const tables::Record& first);

} // namespace gasline::batch
