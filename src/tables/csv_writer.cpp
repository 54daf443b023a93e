/*
 * Writes table rows as CSV for spreadsheets through the RowWriter interface. begin records each
 * column's kind and writes a byte order mark and the header, each row call writes one line, and
 * end flushes. Text cells that a spreadsheet would take for a formula get an apostrophe in front,
 * and number cells get the chosen decimal mark.
 */
#include "tables/number_cells.h"
#include "tables/row_writer.h"

#include <algorithm>

namespace gasline::tables {

bool startsLikeAFormula(std::string_view cell) {
    // Spreadsheets skip blanks before a formula's sign as well.
    const std::string_view start = trimmedCell(cell);
    // A cell that starts with =, + , - or @ counts as a formula unless isNumberText accepts it, so
    // "=SUM(A1)" is prefixed.
    return !start.empty() && std::string_view("=+-@").find(start.front()) != std::string_view::npos &&
           !isNumberText(start);
}

namespace {

class CsvWriter : public RowWriter {
public:
    CsvWriter(std::ostream& out, char separator, char decimalMark)
        : out_(out), separator_(separator), decimalMark_(decimalMark) {}

    void begin(const std::vector<OutputColumn>& columns) override {
        kinds_.clear();
        std::vector<std::string> names;
        for (const OutputColumn& column : columns) {
            kinds_.push_back(column.kind);
            names.push_back(column.name);
        }
        // The UTF-8 byte order mark lets spreadsheets tell the encoding.
        out_ << "\xEF\xBB\xBF";
        // The header is written without conversion, since only rows use the column kinds.
        writeLine(names, false);
    }

    void row(const std::vector<std::string>& cells) override { writeLine(cells, true); }

    void end() override { out_.flush(); }

private:
    void writeLine(const std::vector<std::string>& cells, bool convertNumbers) {
        line_.clear();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) {
                line_ += separator_;
            }
            const std::size_t start = line_.size();
            // kinds_ comes from begin, so a row must have no more cells than the header had
            // columns.
            if (convertNumbers && kinds_[i] == CellKind::Text && startsLikeAFormula(cells[i])) {
                appendCell("'" + cells[i]);
                continue;
            }
            appendCell(cells[i]);
            // Every point in the cell's part of line_ is replaced: with ',' as the mark, 1.5 goes
            // out as 1,5.
            if (convertNumbers && kinds_[i] == CellKind::Number && decimalMark_ != '.') {
                for (std::size_t k = start; k < line_.size(); ++k) {
                    if (line_[k] == '.') {
                        line_[k] = decimalMark_;
                    }
                }
            }
        }
        line_ += '\n';
        // The whole line goes out in one write; line_ keeps its storage from row to row.
        out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    }

    void appendCell(const std::string& cell) {
        // A cell is quoted only when it holds the separator, a quote or a line break, and its
        // quotes are then doubled.
        const bool needsQuotes = std::any_of(cell.begin(), cell.end(), [this](char c) {
            return c == separator_ || c == '"' || c == '\n' || c == '\r';
        });
        if (!needsQuotes) {
            line_ += cell;
            return;
        }
        line_ += '"';
        for (char c : cell) {
            if (c == '"') {
                line_ += '"';
            }
            line_ += c;
        }
        line_ += '"';
    }

    std::ostream& out_;
    char separator_;
    char decimalMark_;
    std::vector<CellKind> kinds_;
    std::string line_;
};

} // namespace

std::unique_ptr<RowWriter> makeCsvWriter(std::ostream& out, char separator, char decimalMark) {
    return std::make_unique<CsvWriter>(out, separator, decimalMark);
}

} // namespace gasline::tables
