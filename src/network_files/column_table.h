#pragma once

// A table of records, one row each, read as the table command reads its tables (encodings,
// separators, decimal marks, quoted cells), its columns named by their keys or by Russian
// words for them. What a kind of record has is a table of column rows; the sections' and the
// consumers' tables are read by the same code from their own rows.

#include "engineering/figure_text.h"
#include "network/network_input.h"
#include "shared/fault.h"
#include "tables/csv_reader.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"
#include "tables/workbook_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

// One input column of a table of `Record`s: how files and the window name it, and where a
// record keeps its value.
template <class Record, class Column> struct ColumnRow {
    Column column;
    std::string_view key;                    // its name in files
    std::array<std::string_view, 3> aliases; // Russian words for it, in lower case as headers are compared
    std::string_view caption;                // in the window
    bool required;                           // a table without it is not one of its kind
    bool numeric;                            // numbers, whose decimal mark follows the table's
    // Where the record keeps it: exactly one of them. An optional number is null while the
    // record gives none; a column of words (a list, or a number or a named case) is read and
    // written by its own functions.
    std::string Record::*text;
    double Record::*number;
    std::optional<double> Record::*optionalNumber;
    Checked<Done> (*readWords)(Record&, std::string_view);
    std::string (*wordsOf)(const Record&);

    constexpr bool isNumeric() const { return numeric; }
};

// The table as the input gave it, to be written back beside the results.
class InputTable {
public:
    std::vector<std::string> names; // header names as given
    std::vector<bool> numeric;      // per column
    char separator = ',';
    char decimalMark = '.';

    // Adds a record's row, one text per column.
    void addRow(std::span<const std::string> cells);
    std::size_t rows() const { return names.empty() ? 0 : ends_.size() / names.size(); }
    // The cells of row `row` appended to `out`.
    void appendRow(std::size_t row, std::vector<std::string>& out) const;

private:
    // Every cell of every row, one after another in one buffer: a large table costs its
    // text, not a string object per cell.
    std::string text_;
    std::vector<std::uint32_t> ends_; // where each cell ends in `text_`
};

// A number cell: empty for an empty text; a text that is no number is a fault.
Checked<std::optional<double>> numberCell(std::string_view text);

// The value of `names` the text names, in any case of letters; a fault listing the keys else.
template <typename Value, std::size_t N>
Checked<Value> wordsValue(const ValueName<Value> (&names)[N], std::string_view text) {
    const std::string wanted = tables::comparableHeaderName(text);
    if (const std::optional<Value> value = valueNamed(names, wanted)) {
        return *value;
    }
    return Fault{.line = 0,
                 .message = "не знаю " + tables::quotedCell(text) + "; ожидается " + keysOf(names)};
}

// A cell of words into `value`; an empty cell is the first of `names`, the default.
template <typename Value, std::size_t N>
Checked<Done> readWordsCell(Value& value, const ValueName<Value> (&names)[N], std::string_view text) {
    const std::string_view cell = tables::trimmedCell(text);
    if (cell.empty()) {
        value = names[0].value;
        return Done{};
    }
    const Checked<Value> named = wordsValue(names, cell);
    if (!named.ok()) {
        return named.faults();
    }
    value = named.value();
    return Done{};
}

// One cell of a record as a table shows it: numbers with a point, a number not given as an
// empty text.
template <class Record, class Column>
std::string columnCell(const Record& record, const ColumnRow<Record, Column>& row) {
    if (row.wordsOf != nullptr) {
        return row.wordsOf(record);
    }
    if (row.text != nullptr) {
        return record.*row.text;
    }
    if (row.optionalNumber != nullptr) {
        const std::optional<double>& number = record.*row.optionalNumber;
        return number ? plainText(*number) : std::string();
    }
    return plainText(record.*row.number);
}

// Puts the text of one cell into the record, as a table's cell is read: a number with "." or
// "," as the decimal mark; an empty cell is the column's default. A text that is no number is
// a fault, the record unchanged.
template <class Record, class Column>
Checked<Done> setColumnCell(Record& record, const ColumnRow<Record, Column>& row, std::string_view text) {
    if (row.readWords != nullptr) {
        return row.readWords(record, text);
    }
    if (row.text != nullptr) {
        record.*row.text = text;
        return Done{};
    }
    const Checked<std::optional<double>> number = numberCell(text);
    if (!number.ok()) {
        return number.faults();
    }
    if (row.optionalNumber != nullptr) {
        record.*row.optionalNumber = number.value();
    } else {
        record.*row.number = number.value().value_or(Record{}.*row.number);
    }
    return Done{};
}

namespace detail {

// The columns a table's header names, in its order, and the records of its rows.
template <class Record, class Column> class ColumnTableReader {
public:
    using Row = ColumnRow<Record, Column>;

    explicit ColumnTableReader(std::span<const Row> known) : known_(known) {}

    // The fault of the header, or empty.
    std::string readHeader(const std::vector<std::string>& header, InputTable& input) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            const std::string_view name = tables::trimmedCell(header[i]);
            if (name.empty()) {
                return "столбец " + std::to_string(i + 1) + " без имени";
            }
            const Row* column = find(name);
            if (column == nullptr) {
                return "неизвестный столбец " + tables::quotedCell(name);
            }
            if (std::find(columns_.begin(), columns_.end(), column) != columns_.end()) {
                return "столбец " + tables::quotedCell(name) + " указан дважды";
            }
            columns_.push_back(column);
            input.names.emplace_back(name);
            input.numeric.push_back(column->isNumeric());
        }
        for (const Row& column : known_) {
            if (column.required && std::find(columns_.begin(), columns_.end(), &column) == columns_.end()) {
                return "нет столбца " + std::string(column.key);
            }
        }
        return {};
    }

    // The fault of the record, or empty.
    std::string read(const tables::Record& row, Record& record) const {
        if (!row.problem.empty()) {
            return row.problem;
        }
        const auto hasText = [](const std::string& cell) { return !tables::trimmedCell(cell).empty(); };
        if (row.cells.size() > columns_.size() &&
            std::any_of(row.cells.begin() + static_cast<std::ptrdiff_t>(columns_.size()), row.cells.end(),
                        hasText)) {
            return "текст за последним столбцом";
        }
        record = Record{};
        record.line = row.line;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const std::string_view cell = i < row.cells.size() ? tables::trimmedCell(row.cells[i]) : "";
            if (const Checked<Done> set = setColumnCell(record, *columns_[i], cell); !set.ok()) {
                return "в столбце " + std::string(columns_[i]->key) + " " + faultText(set.faults());
            }
        }
        return {};
    }

private:
    const Row* find(std::string_view headerName) const {
        const std::string wanted = tables::comparableHeaderName(headerName);
        if (wanted.empty()) {
            return nullptr;
        }
        for (const Row& column : known_) {
            if (column.key == wanted ||
                std::find(column.aliases.begin(), column.aliases.end(), wanted) != column.aliases.end()) {
                return &column;
            }
        }
        return nullptr;
    }

    std::span<const Row> known_;
    std::vector<const Row*> columns_;
};

} // namespace detail

// The records of the table on `in` into `records`, each with its line, and the table as given
// into `input`; or every fault found: the header's, or one per bad row, each of its line. A
// required column missing is a fault of the header; any other missing column, or an empty
// cell, leaves the record's default.
template <class Record, class Column>
std::vector<Fault> readColumnTable(std::istream& in, std::span<const ColumnRow<Record, Column>> known,
                                   std::vector<Record>& records, InputTable& input) {
    // A fault of the table as a whole.
    const auto whole = [](std::string message) {
        return std::vector<Fault>{{.line = 0, .message = std::move(message)}};
    };
    tables::PeekedInput peeked(in, tables::kWorkbookSignatureSize);
    if (const auto workbook = tables::workbookKind(peeked.peeked())) {
        return whole("это книга " + std::string(*workbook) + ", сохраните лист как CSV");
    }
    tables::CsvReader reader(peeked.stream());
    tables::Record row;
    if (!reader.next(row)) {
        return whole(reader.failed() ? "не удалось прочитать вход" : "в таблице нет строки заголовка");
    }
    if (!row.problem.empty()) {
        return {{.line = row.line, .message = row.problem}};
    }
    detail::ColumnTableReader<Record, Column> columns(known);
    if (std::string fault = columns.readHeader(row.cells, input); !fault.empty()) {
        return {{.line = row.line, .message = std::move(fault)}};
    }
    input.separator = reader.separator();
    std::vector<Fault> faults;
    bool first = true;
    while (reader.next(row)) {
        if (first) {
            input.decimalMark = tables::detectDecimalMark(reader.separator(), input.numeric, row);
            first = false;
        }
        Record record;
        if (std::string fault = columns.read(row, record); !fault.empty()) {
            faults.push_back({.line = row.line, .message = std::move(fault)});
            continue;
        }
        row.cells.resize(input.names.size());
        for (std::string& cell : row.cells) {
            cell = std::string(tables::trimmedCell(cell));
        }
        input.addRow(row.cells);
        records.push_back(std::move(record));
    }
    if (reader.failed()) {
        faults.push_back({.line = 0, .message = "не удалось прочитать вход"});
    }
    return faults;
}

// The input columns of `records` as a project's table writes them: every column, numbers with
// a point.
template <class Record, class Column>
InputTable inputTableOf(std::span<const Record> records, std::span<const ColumnRow<Record, Column>> known) {
    InputTable table;
    for (const ColumnRow<Record, Column>& column : known) {
        table.names.emplace_back(column.key);
        table.numeric.push_back(column.isNumeric());
    }
    std::vector<std::string> row;
    for (const Record& record : records) {
        row.clear();
        for (const ColumnRow<Record, Column>& column : known) {
            row.push_back(columnCell(record, column));
        }
        table.addRow(row);
    }
    return table;
}

} // namespace gasline::network
