#include "batch/csv_reader.h"

#include <algorithm>

namespace gasline::batch {
namespace {

constexpr std::string_view kNotUtf8 = "текст не в кодировке UTF-8";
constexpr std::string_view kOpenQuote = "кавычка не закрыта до конца файла";

} // namespace

char detectSeparator(std::string_view line) {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted) {
            commas += c == ',';
            semicolons += c == ';';
        }
    }
    return semicolons > commas ? ';' : ',';
}

bool CsvReader::readLine() {
    if (!std::getline(in_, raw_)) {
        return false;
    }
    ++lineNumber_;
    bytesRead_ += raw_.size() + (in_.eof() ? 0 : 1);
    if (!raw_.empty() && raw_.back() == '\r') {
        raw_.pop_back();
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
    // Reuse the cells' storage from record to record.
    std::size_t count = 0;
    const auto startCell = [&]() -> std::string& {
        if (count == record.cells.size()) {
            record.cells.emplace_back();
        }
        std::string& cell = record.cells[count++];
        cell.clear();
        return cell;
    };
    std::string* cell = &startCell();
    bool quoted = false;
    bool atCellStart = true;
    for (;;) {
        if (!lineIsValid_ && record.problem.empty()) {
            record.problem = kNotUtf8;
        }
        for (std::size_t i = 0; i < line_.size(); ++i) {
            const char c = line_[i];
            if (quoted) {
                if (c != '"') {
                    *cell += c;
                } else if (i + 1 < line_.size() && line_[i + 1] == '"') {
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
        if (!quoted) {
            break;
        }
        if (!readLine()) {
            record.problem = kOpenQuote;
            break;
        }
        *cell += '\n';
    }
    record.cells.resize(count);
}

} // namespace gasline::batch
