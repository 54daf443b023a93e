#pragma once

#include "batch/text_decoder.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace gasline::batch {

// One record of the table, its cells as UTF-8.
struct Record {
    std::size_t line = 0; // the physical line where the record starts, from 1
    std::vector<std::string> cells;
    std::string problem; // empty, or in Russian why the cells may not be what the file meant
};

// Reads a CSV table record by record, holding one record at a time however long the file.
// The separator, comma or semicolon, is whichever of the two the first line that is not
// blank holds more of outside quotes (a tie or neither: comma). Cells in double quotes may
// hold separators, doubled quotes and line breaks. Lines end in LF or CR LF. Records whose
// cells are all empty or spaces (blank lines, a row of bare separators) are passed over.
class CsvReader {
public:
    explicit CsvReader(std::istream& in) : in_(in) {}

    // The next record; false at the end of the input or when reading failed.
    bool next(Record& record);

    char separator() const { return separator_; }
    // Bytes consumed so far, line ends included.
    std::uint64_t bytesRead() const { return bytesRead_; }
    // Whether the input could not be read (not the same as reaching its end).
    bool failed() const { return in_.bad(); }

private:
    bool readLine();
    // Splits `line_` into the cells of `record`, going on to further lines while a quoted
    // cell is open.
    void split(Record& record);

    std::istream& in_;
    TextDecoder decoder_;
    std::string raw_;
    std::string line_;
    std::size_t lineNumber_ = 0;
    std::uint64_t bytesRead_ = 0;
    bool lineIsValid_ = true;
    char separator_ = 0; // decided on the first line that is not blank
};

// The separator of a table whose first line is `line`.
char detectSeparator(std::string_view line);

} // namespace gasline::batch
