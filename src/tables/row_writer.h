#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::tables {

// How a cell is written: a number text takes the table's decimal mark in CSV; a flag is
// "true", "false" or empty, and a JSON boolean or null; text is written as it is.
enum class CellKind { Number, Flag, Text };

// The formats a command writes its rows in.
enum class Format { Csv, Json };

struct OutputColumn {
    std::string name;
    CellKind kind;
};

// Writes the result table row by row, as the rows are computed.
class RowWriter {
public:
    virtual ~RowWriter() = default;
    virtual void begin(const std::vector<OutputColumn>& columns) = 0;
    virtual void row(const std::vector<std::string>& cells) = 0;
    virtual void end() = 0;
};

// CSV in UTF-8 with a byte-order mark, so that a spreadsheet in a Russian locale does not
// take it for Windows-1251; `separator` between the cells and `decimalMark` in number cells.
// A text cell that a spreadsheet would take for a formula gets a single quote in front, by
// which spreadsheets keep a cell as text.
std::unique_ptr<RowWriter> makeCsvWriter(std::ostream& out, char separator, char decimalMark);
// Whether a spreadsheet would take `cell` for a formula: it starts with "=", "+", "-" or "@",
// after any spaces and tabs, and is not a number.
bool startsLikeAFormula(std::string_view cell);
// A JSON array with one object per row, the column names as keys; number and text cells as
// strings (the exact texts), flags as booleans or null.
std::unique_ptr<RowWriter> makeJsonWriter(std::ostream& out);
// `text` as a JSON string, in quotes, appended to `out`.
void appendJsonString(std::string& out, std::string_view text);
// `value` as the shortest JSON number that reads back as the very same double.
void appendJsonNumber(std::string& out, double value);

} // namespace gasline::tables
