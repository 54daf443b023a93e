#pragma once

#include "tables/csv_reader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cells of a table read as the user's spreadsheet wrote them: trimmed, header names
// compared as people write them, numbers with either decimal mark.
namespace gasline::tables {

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
// The same cell read as the double nearest its decimal value, for the input no page computes
// with (networks, their settings and tables): «0,73» is 0.73, which a project then writes back
// as «0.73».
std::optional<double> readNearestNumber(std::string_view cell);
// Whether `cell` is written as a number, in range or not.
bool isNumberText(std::string_view cell);

// The decimal mark of a table with `separator` whose first record is `first`, its columns
// that hold numbers marked in `numericColumns`: a comma separates the cells only where the
// point is the mark; with semicolons, the mark the first record's numbers use, or the comma
// of Russian-locale spreadsheets if none has one.
char detectDecimalMark(char separator, const std::vector<bool>& numericColumns, const Record& first);

} // namespace gasline::tables
