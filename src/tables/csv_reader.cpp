/*
 * Splits decoded text lines into CSV records. readLine takes the next raw line from LineReader, or
 * one queued in again_, decodes it with TextDecoder and fixes the separator on the first line that
 * is not blank. next calls split, which fills cells through appendCells and, while a quoted cell
 * stays open, reads further lines into the same record. When a quote stays open too long, the
 * lines taken in are queued to be read again, so again_, lineNumber_ and the problem fields carry
 * state from one call to the next.
 */
#include "tables/csv_reader.h"

#include <algorithm>

namespace gasline::tables {
namespace {

constexpr std::string_view kNotUtf8 = "текст не в кодировке UTF-8";
constexpr std::string_view kUtf8Later = "строка в кодировке UTF-8, а файл прочитан как Windows-1251";
constexpr std::string_view kOpenQuote = "кавычка не закрыта";
constexpr std::string_view kTextAfterQuote =
    "после закрывающей кавычки в ячейке идет текст (кавычку внутри ячейки пишут двумя: \"\")";
// The messages below spell the limits out, so this assertion stops the build when either limit
// changes without them.
static_assert(LineReader::kMaxLineBytes == 65536 && CsvReader::kMaxCells == 1000,
              "the messages name the limits");
constexpr std::string_view kTooLong = "строка длиннее 65536 байт";
constexpr std::string_view kTooManyCells = "в строке больше 1000 ячеек";

// Maps a decoder result to the line's problem text; a line that fits gives an empty view.
std::string_view problemOf(TextDecoder::Fit fit) {
    switch (fit) {
    case TextDecoder::Fit::NotUtf8:
        return kNotUtf8;
    case TextDecoder::Fit::Utf8Later:
        return kUtf8Later;
    case TextDecoder::Fit::Fits:
        break;
    }
    return {};
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

char detectSeparator(std::string_view line) {
    // No column name holds a semicolon, while a Russian header may hold more commas than
    // separators ("Расход, нм3/ч;Длина, м"): one semicolon outside quotes decides.
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            // Each quote flips the state: in "a;b";c the semicolon inside the quotes is skipped
            // and the one after the cell decides.
            quoted = !quoted;
        } else if (!quoted && c == ';') {
            return ';';
        }
    }
    return ',';
}

bool CsvReader::readLine() {
    // A line queued after an unclosed quote keeps its own number, so the records after it still
    // name the right physical lines.
    if (!again_.empty()) {
        lineNumber_ = again_.front().number;
        raw_ = std::move(again_.front().raw);
        rawTooLong_ = again_.front().tooLong;
        again_.pop_front();
    } else {
        if (!lines_.next(raw_, rawTooLong_)) {
            return false;
        }
        ++lineNumber_;
    }
    lineProblem_ = problemOf(decoder_.decode(raw_, line_));
    // A line that is too long is reported as such even when its decoding also failed.
    if (rawTooLong_) {
        lineProblem_ = kTooLong;
    }
    // Blank lines before the header say nothing about the separator.
    if (separator_ == 0 && line_.find_first_not_of(" \t") != std::string::npos) {
        separator_ = detectSeparator(line_);
    }
    return true;
}

bool CsvReader::next(Record& record) {
    // A record is skipped as blank only when it has no problem, so a blank line with a decoding
    // fault is still returned.
    while (readLine()) {
        record.line = lineNumber_;
        record.problem.clear();
        split(record);
        const bool blank = std::all_of(record.cells.begin(), record.cells.end(), [](const std::string& cell) {
            return cell.find_first_not_of(" \t") == std::string::npos;
        });
        if (!blank || !record.problem.empty()) {
            return true;
        }
    }
    return false;
}

void CsvReader::split(Record& record) {
    std::size_t count = 0;
    cellProblem_ = {};
    bool quoted = appendCells(line_, record, count, false);
    std::string_view problem = lineProblem_;
    if (quoted) {
        firstLine_ = line_;
        const std::string_view firstProblem = lineProblem_;
        continuation_.clear();
        while (quoted) {
            // After kMaxCellLines further lines, or at the end of input, the record is rebuilt
            // from its first line alone. The lines taken in go to the front of again_, ahead of
            // any already queued, and the problem becomes the open quote unless the first line had
            // its own.
            if (continuation_.size() == kMaxCellLines || !readLine()) {
                again_.insert(again_.begin(), std::make_move_iterator(continuation_.begin()),
                              std::make_move_iterator(continuation_.end()));
                count = 0;
                cellProblem_ = {};
                appendCells(firstLine_, record, count, false);
                problem = firstProblem.empty() ? kOpenQuote : firstProblem;
                break;
            }
            continuation_.push_back({lineNumber_, raw_, rawTooLong_});
            // The first problem met across the record's lines is kept.
            if (problem.empty()) {
                problem = lineProblem_;
            }
            // The line break inside the quoted cell becomes a single LF.
            record.cells[count - 1] += '\n';
            quoted = appendCells(line_, record, count, true);
        }
    }
    // A problem of the line is reported in place of a fault of the cells.
    record.problem = problem.empty() ? cellProblem_ : problem;
    // Cells past count are left over from a longer earlier record, and resize drops them; the
    // strings kept keep their storage.
    record.cells.resize(count);
}

bool CsvReader::appendCells(const std::string& line, Record& record, std::size_t& count, bool quoted) {
    // Reuse the cells' storage from record to record.
    const auto startCell = [&]() -> std::string& {
        // Past kMaxCells each further cell goes into one scratch string, cleared every time, so
        // count stays at the limit and memory stays bounded.
        if (count == kMaxCells) {
            cellProblem_ = kTooManyCells;
            cellsPastTheLimit_.clear();
            return cellsPastTheLimit_;
        }
        if (count == record.cells.size()) {
            record.cells.emplace_back();
        }
        std::string& cell = record.cells[count++];
        cell.clear();
        return cell;
    };
    // Continuing a quoted cell appends to the last cell instead of starting a new one.
    std::string* cell = quoted ? &record.cells[count - 1] : &startCell();
    bool atCellStart = !quoted;
    bool afterClosingQuote = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                *cell += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                *cell += '"';
                ++i;
            } else {
                quoted = false;
                afterClosingQuote = true;
            }
        } else if (c == separator_) {
            cell = &startCell();
            atCellStart = true;
            afterClosingQuote = false;
            continue;
        } else if (c == '"' && atCellStart) {
            quoted = true;
        } else {
            // Blanks after a closing quote are kept without fault. Other text is kept too, and
            // only the first such case in a record is reported.
            if (afterClosingQuote && !isBlank(c) && cellProblem_.empty()) {
                cellProblem_ = kTextAfterQuote;
            }
            *cell += c;
        }
        atCellStart = false;
    }
    return quoted;
}

} // namespace gasline::tables
