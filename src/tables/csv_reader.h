#pragma once

#include "tables/line_reader.h"
#include "tables/text_decoder.h"

#include <cstdint>
#include <deque>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::tables {

// One record of the table, its cells as UTF-8.
struct Record {
    std::size_t line = 0; // the physical line where the record starts, from 1
    std::vector<std::string> cells;
    std::string problem; // empty, or in Russian why the cells may not be what the file meant
};

// Reads a CSV table record by record, holding one record at a time however long the file.
// The separator is the semicolon when the first line that is not blank holds one outside
// quotes, the comma otherwise. Cells in double quotes may hold separators, doubled quotes
// and line breaks. Lines end in LF, CR LF or CR alone. Records whose cells are all empty or
// spaces (blank lines, a row of bare separators) are passed over.
//
// A quote that is not closed within `kMaxCellLines` lines, or by the end of the file, is a
// fault of its own line only: that record is reported and the lines after it are read again
// as records of their own, so that a stray quote never swallows the rest of the table. A
// line longer than `LineReader::kMaxLineBytes` or a record of more than `kMaxCells` cells is
// reported as well, and only so much of it is kept: memory stays bounded whatever the input.
class CsvReader {
public:
    static constexpr std::size_t kMaxCellLines = 100;
    // Far beyond the dozen columns a table of sections has.
    static constexpr std::size_t kMaxCells = 1000;

    explicit CsvReader(std::istream& in) : lines_(in) {}

    // The next record; false at the end of the input or when reading failed.
    bool next(Record& record);

    char separator() const { return separator_; }
    // Bytes consumed so far, line ends included.
    std::uint64_t bytesRead() const { return lines_.bytesRead(); }
    // Whether the input could not be read (not the same as reaching its end).
    bool failed() const { return lines_.failed(); }

private:
    struct Line {
        std::size_t number;
        std::string raw;
        bool tooLong;
    };

    bool readLine();
    // Splits `line_` into the cells of `record`, going on to further lines while a quoted
    // cell is open.
    void split(Record& record);
    // Adds the cells of `line` to the first `count` cells of `record`; `quoted`: the last of
    // them is a quoted cell that goes on. Returns whether a quoted cell is open at the end.
    // A fault of the cells themselves is left in `cellProblem_`.
    bool appendCells(const std::string& line, Record& record, std::size_t& count, bool quoted);

    LineReader lines_;
    TextDecoder decoder_;
    std::string raw_;
    bool rawTooLong_ = false;
    std::string line_;
    std::size_t lineNumber_ = 0;
    std::string_view lineProblem_; // why the line just read may not be what the file meant
    std::string_view cellProblem_;
    char separator_ = 0; // decided on the first line that is not blank
    // Lines that an unclosed quote took in, to be read again; and those taken in so far.
    std::deque<Line> again_;
    std::vector<Line> continuation_;
    std::string firstLine_;
    std::string cellsPastTheLimit_; // takes what the cells past `kMaxCells` hold
};

// The separator of a table whose first line is `line`.
char detectSeparator(std::string_view line);

} // namespace gasline::tables
