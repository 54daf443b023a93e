#include "batch/csv_reader.h"

#include <algorithm>

namespace gasline::batch {
namespace {

constexpr std::string_view kNotUtf8 = "текст не в кодировке UTF-8";
constexpr std::string_view kOpenQuote = "кавычка не закрыта";

} // namespace

char detectSeparator(std::string_view line) {
    // No column name holds a semicolon, while a Russian header may hold more commas than
    // separators ("Расход, нм3/ч;Длина, м"): one semicolon outside quotes decides.
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ';') {
            return ';';
        }
    }
    return ',';
}

bool CsvReader::readLine() {
    if (!again_.empty()) {
        lineNumber_ = again_.front().number;
        raw_ = std::move(again_.front().raw);
        again_.pop_front();
    } else {
        if (!std::getline(in_, raw_)) {
            return false;
        }
        ++lineNumber_;
        bytesRead_ += raw_.size() + (in_.eof() ? 0 : 1);
        if (!raw_.empty() && raw_.back() == '\r') {
            raw_.pop_back();
        }
    }
    lineIsValid_ = decoder_.decode(raw_, line_);
    // Blank lines before the header say nothing about the separator.
    if (separator_ == 0 && line_.find_first_not_of(" \t") != std::string::npos) {
        separator_ = detectSeparator(line_);
    }
    return true;
}

bool CsvReader::next(Record& record) {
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
    bool quoted = appendCells(line_, record, count, false);
    if (!lineIsValid_) {
        record.problem = kNotUtf8;
    }
    if (quoted) {
        firstLine_ = line_;
        const bool firstIsValid = lineIsValid_;
        continuation_.clear();
        while (quoted) {
            if (continuation_.size() == kMaxCellLines || !readLine()) {
                again_.insert(again_.begin(), std::make_move_iterator(continuation_.begin()),
                              std::make_move_iterator(continuation_.end()));
                count = 0;
                appendCells(firstLine_, record, count, false);
                record.problem = firstIsValid ? kOpenQuote : kNotUtf8;
                break;
            }
            continuation_.push_back({lineNumber_, raw_});
            if (!lineIsValid_ && record.problem.empty()) {
                record.problem = kNotUtf8;
            }
            record.cells[count - 1] += '\n';
            quoted = appendCells(line_, record, count, true);
        }
    }
    record.cells.resize(count);
}

bool CsvReader::appendCells(const std::string& line, Record& record, std::size_t& count, bool quoted) const {
    // Reuse the cells' storage from record to record.
    const auto startCell = [&]() -> std::string& {
        if (count == record.cells.size()) {
            record.cells.emplace_back();
        }
        std::string& cell = record.cells[count++];
        cell.clear();
        return cell;
    };
    std::string* cell = quoted ? &record.cells[count - 1] : &startCell();
    bool atCellStart = !quoted;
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
            }
        } else if (c == separator_) {
            cell = &startCell();
            atCellStart = true;
            continue;
        } else if (c == '"' && atCellStart) {
            quoted = true;
        } else {
            *cell += c;
        }
        atCellStart = false;
    }
    return quoted;
}

} // namespace gasline::batch
