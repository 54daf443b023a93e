#include "network_files/network_table.h"

#include "engineering/figure_text.h"
#include "tables/csv_reader.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"
#include "tables/workbook_check.h"

#include <algorithm>
#include <array>

namespace gasline::network {
namespace {

using tables::Record;

const SectionColumnRow* findColumn(std::string_view headerName) {
    const std::string wanted = tables::comparableHeaderName(headerName);
    if (wanted.empty()) {
        return nullptr;
    }
    for (const SectionColumnRow& column : kSectionColumns) {
        if (column.key == wanted ||
            std::find(column.aliases.begin(), column.aliases.end(), wanted) != column.aliases.end()) {
            return &column;
        }
    }
    return nullptr;
}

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

// A number cell: empty for an empty text.
Checked<std::optional<double>> numberCell(std::string_view text) {
    const std::string_view cell = tables::trimmedCell(text);
    if (cell.empty()) {
        return std::optional<double>();
    }
    if (const std::optional<double> number = tables::readNearestNumber(cell)) {
        return number;
    }
    return Fault{.line = 0,
                 .message = (tables::isNumberText(cell) ? "число вне допустимого диапазона " : "не число ") +
                            tables::quotedCell(cell)};
}

class TableReader {
public:
    // The fault of the header, or empty.
    std::string readHeader(const std::vector<std::string>& header, InputTable& input) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            const std::string_view name = tables::trimmedCell(header[i]);
            if (name.empty()) {
                return "столбец " + std::to_string(i + 1) + " без имени";
            }
            const SectionColumnRow* known = findColumn(name);
            if (known == nullptr) {
                return "неизвестный столбец " + tables::quotedCell(name);
            }
            if (std::find(columns_.begin(), columns_.end(), known) != columns_.end()) {
                return "столбец " + tables::quotedCell(name) + " указан дважды";
            }
            columns_.push_back(known);
            input.names.emplace_back(name);
            input.numeric.push_back(known->isNumeric());
        }
        for (const SectionColumnRow& column : kSectionColumns) {
            if (column.required && std::find(columns_.begin(), columns_.end(), &column) == columns_.end()) {
                return "нет столбца " + std::string(column.key);
            }
        }
        return {};
    }

    // The fault of the record, or empty.
    std::string read(const Record& record, NetworkSection& section) const {
        if (!record.problem.empty()) {
            return record.problem;
        }
        const auto hasText = [](const std::string& cell) { return !tables::trimmedCell(cell).empty(); };
        if (record.cells.size() > columns_.size() &&
            std::any_of(record.cells.begin() + static_cast<std::ptrdiff_t>(columns_.size()),
                        record.cells.end(), hasText)) {
            return "текст за последним столбцом";
        }
        section = NetworkSection{};
        section.line = record.line;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            const std::string_view cell = i < record.cells.size() ? tables::trimmedCell(record.cells[i]) : "";
            if (const Checked<Done> set = setSectionCell(section, columns_[i]->column, cell); !set.ok()) {
                return "в столбце " + std::string(columns_[i]->key) + " " + faultText(set.faults());
            }
        }
        return {};
    }

private:
    std::vector<const SectionColumnRow*> columns_;
};

} // namespace

void InputTable::addRow(std::span<const std::string> cells) {
    for (const std::string& cell : cells) {
        text_ += cell;
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
}

void InputTable::appendRow(std::size_t row, std::vector<std::string>& out) const {
    const std::size_t first = row * names.size();
    for (std::size_t i = first; i < first + names.size(); ++i) {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        out.emplace_back(text_, begin, ends_[i] - begin);
    }
}

const SectionColumnRow& sectionColumn(SectionColumn column) {
    return kSectionColumns[static_cast<std::size_t>(column)];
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

Checked<Done> readPart(NetworkSection& section, std::string_view text) {
    return readWordsCell(section.part, kSectionParts, text);
}

std::string partOf(const NetworkSection& section) {
    return std::string(nameOf(kSectionParts, section.part).key);
}

Checked<Done> readLaying(NetworkSection& section, std::string_view text) {
    return readWordsCell(section.laying, kLayings, text);
}

std::string layingOf(const NetworkSection& section) {
    return std::string(nameOf(kLayings, section.laying).key);
}

Checked<Done> readAllowance(NetworkSection& section, std::string_view text) {
    const std::string_view cell = tables::trimmedCell(text);
    if (!cell.empty() && !tables::isNumberText(cell)) {
        const Checked<InternalAllowance> named = wordsValue(kInternalAllowances, cell);
        if (!named.ok()) {
            return Fault{.line = 0,
                         .message = "не число и не надбавка по СП " + tables::quotedCell(cell) +
                                    "; ожидается число (%) или to-riser, riser, flat"};
        }
        section.allowance.reset();
        section.internalAllowance = named.value();
        return Done{};
    }
    const Checked<std::optional<double>> number = numberCell(cell);
    if (!number.ok()) {
        return number.faults();
    }
    section.allowance = number.value();
    section.internalAllowance = InternalAllowance::None;
    return Done{};
}

std::string allowanceOf(const NetworkSection& section) {
    if (section.internalAllowance != InternalAllowance::None) {
        return std::string(nameOf(kInternalAllowances, section.internalAllowance).key);
    }
    return section.allowance ? plainText(*section.allowance) : std::string();
}

std::string sectionCell(const NetworkSection& section, SectionColumn column) {
    const SectionColumnRow& row = sectionColumn(column);
    if (row.wordsOf != nullptr) {
        return row.wordsOf(section);
    }
    if (row.text != nullptr) {
        return section.*row.text;
    }
    if (row.optionalNumber != nullptr) {
        const std::optional<double>& number = section.*row.optionalNumber;
        return number ? plainText(*number) : std::string();
    }
    return plainText(section.*row.number);
}

Checked<Done> setSectionCell(NetworkSection& section, SectionColumn column, std::string_view text) {
    const SectionColumnRow& row = sectionColumn(column);
    if (row.readWords != nullptr) {
        return row.readWords(section, text);
    }
    if (row.text != nullptr) {
        section.*row.text = text;
        return Done{};
    }
    const Checked<std::optional<double>> number = numberCell(text);
    if (!number.ok()) {
        return number.faults();
    }
    if (row.optionalNumber != nullptr) {
        section.*row.optionalNumber = number.value();
    } else {
        section.*row.number = number.value().value_or(NetworkSection{}.*row.number);
    }
    return Done{};
}

Checked<ReadTable> readSectionTable(std::istream& in) {
    // A fault of the table as a whole.
    const auto whole = [](std::string message) { return Fault{.line = 0, .message = std::move(message)}; };
    tables::PeekedInput peeked(in, tables::kWorkbookSignatureSize);
    if (const auto workbook = tables::workbookKind(peeked.peeked())) {
        return whole("это книга " + std::string(*workbook) + ", сохраните лист как CSV");
    }
    tables::CsvReader reader(peeked.stream());
    Record record;
    if (!reader.next(record)) {
        return whole(reader.failed() ? "не удалось прочитать вход" : "в таблице нет строки заголовка");
    }
    ReadTable table;
    TableReader columns;
    if (!record.problem.empty()) {
        return Fault{.line = record.line, .message = record.problem};
    }
    if (std::string fault = columns.readHeader(record.cells, table.input); !fault.empty()) {
        return Fault{.line = record.line, .message = std::move(fault)};
    }
    table.input.separator = reader.separator();
    std::vector<Fault> faults;
    bool first = true;
    while (reader.next(record)) {
        if (first) {
            table.input.decimalMark =
                tables::detectDecimalMark(reader.separator(), table.input.numeric, record);
            first = false;
        }
        NetworkSection section;
        if (std::string fault = columns.read(record, section); !fault.empty()) {
            faults.push_back({.line = record.line, .message = std::move(fault)});
            continue;
        }
        record.cells.resize(table.input.names.size());
        for (std::string& cell : record.cells) {
            cell = std::string(tables::trimmedCell(cell));
        }
        table.input.addRow(record.cells);
        table.sections.push_back(std::move(section));
    }
    if (reader.failed()) {
        faults.push_back(whole("не удалось прочитать вход"));
    }
    if (!faults.empty()) {
        return faults;
    }
    return table;
}

InputTable inputTableOf(const std::vector<NetworkSection>& sections) {
    InputTable table;
    for (const SectionColumnRow& column : kSectionColumns) {
        table.names.emplace_back(column.key);
        table.numeric.push_back(column.isNumeric());
    }
    for (const NetworkSection& section : sections) {
        std::vector<std::string> row;
        for (const SectionColumnRow& column : kSectionColumns) {
            row.push_back(sectionCell(section, column.column));
        }
        table.addRow(row);
    }
    return table;
}

} // namespace gasline::network
