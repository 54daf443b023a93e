#include "batch/section_row.h"

#include "batch/message_text.h"
#include "engineering/network_categories.h"
#include "engineering/pipe_materials.h"
#include "formula/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gasline::batch {
namespace {

// Each column by its name and by the words the pages use for it, so that a table made in a
// Russian spreadsheet is read as it is. Written in lower case, as headers are compared.
struct ColumnName {
    Column column;
    std::string_view name;
    std::array<std::string_view, 3> aliases;
};

constexpr ColumnName kColumns[] = {
    {Column::Name, "name", {"наименование", "участок", "наименование участка"}},
    {Column::Category, "category", {"категория", "категория сети"}},
    {Column::Material, "material", {"материал", "материал газопровода"}},
    {Column::Flow, "flow", {"расход", "расход газа"}},
    {Column::Density, "density", {"плотность", "плотность газа"}},
    {Column::Length, "length", {"длина", "длина газопровода", "длина участка"}},
    {Column::AllowableLoss, "allowable_loss", {"допустимые потери", "допустимые потери давления"}},
    {Column::Pressure, "pressure", {"давление", "давление газа"}},
    {Column::Diameter, "diameter", {"диаметр", "внутренний диаметр"}},
    {Column::Allowance, "allowance", {"надбавка", "надбавка на местные сопротивления"}},
};

// Short names for the materials, beside the texts of the page's list, for tables typed by hand.
struct MaterialKey {
    std::string_view key;
    int index;
};

constexpr MaterialKey kMaterialKeys[] = {
    {"steel", 0},
    {"pe", 1},
};

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

const ColumnName* findColumn(std::string_view headerName) {
    const std::string wanted = comparableHeaderName(headerName);
    if (wanted.empty()) {
        return nullptr; // a unit alone, "(мм)", names no column
    }
    for (const ColumnName& column : kColumns) {
        if (column.name == wanted ||
            std::find(column.aliases.begin(), column.aliases.end(), wanted) != column.aliases.end()) {
            return &column;
        }
    }
    return nullptr;
}

std::optional<int> readCategory(std::string_view cell) {
    const auto categories = networkCategories();
    if (cell.size() == 1 && cell[0] >= '0' && static_cast<std::size_t>(cell[0] - '0') < categories.size()) {
        return cell[0] - '0';
    }
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [&](const NetworkCategory& category) { return category.name == cell; });
    if (found == categories.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - categories.begin());
}

std::optional<int> readMaterial(std::string_view cell) {
    for (const MaterialKey& material : kMaterialKeys) {
        if (equalsIgnoringAsciiCase(cell, material.key)) {
            return material.index;
        }
    }
    const auto materials = pipeMaterials();
    const auto found = std::find_if(materials.begin(), materials.end(),
                                    [&](const PipeMaterial& material) { return material.name == cell; });
    if (found == materials.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - materials.begin());
}

void setNumber(SectionRow& row, Column column, double value) {
    switch (column) {
    case Column::Flow:
        row.flow = value;
        break;
    case Column::Density:
        row.density = value;
        break;
    case Column::Length:
        row.length = value;
        break;
    case Column::AllowableLoss:
        row.allowableLoss = value;
        break;
    case Column::Pressure:
        row.pressure = value;
        break;
    case Column::Diameter:
        row.diameter = value;
        break;
    case Column::Allowance:
        row.allowance = value;
        break;
    default:
        break;
    }
}

std::string lineError(const Record& record, std::string_view what) {
    return lineMessage(record.line, what);
}

// The text of a number cell with "." as its decimal mark, when it is one.
std::optional<std::string> numberText(std::string_view cell) {
    std::string text(trimmedCell(cell));
    std::replace(text.begin(), text.end(), ',', '.');
    if (classifyFieldText(text) != FieldText::Valid) {
        return std::nullopt;
    }
    return text;
}

} // namespace

std::string_view trimmedCell(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string comparableHeaderName(std::string_view name) {
    name = trimmedCell(name.substr(0, name.find_first_of("([,")));
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        const auto next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if (byte == ' ' || byte == '\t') {
            if (!out.empty() && out.back() != ' ') {
                out += ' ';
            }
        } else if (byte >= 'A' && byte <= 'Z') {
            out += static_cast<char>(byte - 'A' + 'a');
        } else if (byte == 0xD0 && next >= 0x90 && next <= 0x9F) { // А–П
            out += static_cast<char>(0xD0);
            out += static_cast<char>(next + 0x20);
            ++i;
        } else if (byte == 0xD0 && next >= 0xA0 && next <= 0xAF) { // Р–Я
            out += static_cast<char>(0xD1);
            out += static_cast<char>(next - 0x20);
            ++i;
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

std::string lineMessage(std::size_t line, std::string_view what) {
    std::string message = "строка " + std::to_string(line) + ": ";
    message += what;
    return message;
}

bool isNumberText(std::string_view cell) {
    return numberText(cell).has_value();
}

std::optional<double> readNumber(std::string_view cell) {
    const std::optional<std::string> text = numberText(cell);
    if (!text) {
        return std::nullopt;
    }
    const double value = textToReal(*text);
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::variant<SectionTable, std::string> SectionTable::fromHeader(const std::vector<std::string>& header) {
    SectionTable table;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string_view name = trimmedCell(header[i]);
        if (name.empty()) {
            return "столбец " + std::to_string(i + 1) + " без имени";
        }
        const ColumnName* known = findColumn(name);
        if (known == nullptr) {
            return "неизвестный столбец " + quotedCell(name);
        }
        if (std::find(table.columns_.begin(), table.columns_.end(), known->column) != table.columns_.end()) {
            return "столбец " + quotedCell(name) + " указан дважды";
        }
        table.names_.emplace_back(name);
        table.columns_.push_back(known->column);
    }
    return table;
}

bool SectionTable::isNumeric(std::size_t index) const {
    const Column column = columns_[index];
    return column != Column::Name && column != Column::Category && column != Column::Material;
}

std::string SectionTable::read(const Record& record, SectionRow& row) const {
    if (!record.problem.empty()) {
        return lineError(record, record.problem);
    }
    const auto hasText = [](const std::string& cell) { return !trimmedCell(cell).empty(); };
    if (record.cells.size() < columns_.size()) {
        return lineError(record, "ячеек " + std::to_string(record.cells.size()) + ", а столбцов " +
                                     std::to_string(columns_.size()));
    }
    if (std::any_of(record.cells.begin() + static_cast<std::ptrdiff_t>(columns_.size()), record.cells.end(),
                    hasText)) {
        return lineError(record, "текст за последним столбцом");
    }
    row = SectionRow{};
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const std::string_view cell = trimmedCell(record.cells[i]);
        if (cell.empty()) {
            continue;
        }
        switch (columns_[i]) {
        case Column::Name:
            break;
        case Column::Category:
            if (const auto category = readCategory(cell)) {
                row.category = *category;
            } else {
                return lineError(record, "неизвестная категория сети " + quotedCell(cell));
            }
            break;
        case Column::Material:
            if (const auto material = readMaterial(cell)) {
                row.material = *material;
            } else {
                return lineError(record, "неизвестный материал " + quotedCell(cell));
            }
            break;
        default:
            if (const auto number = readNumber(cell)) {
                setNumber(row, columns_[i], *number);
            } else if (isNumberText(cell)) {
                return lineError(record, "в столбце " + names_[i] + " число вне допустимого диапазона " +
                                             quotedCell(cell));
            } else {
                return lineError(record, "в столбце " + names_[i] + " не число " + quotedCell(cell));
            }
        }
    }
    return {};
}

char detectDecimalMark(char separator, const SectionTable& table, const Record& first) {
    std::vector<bool> numeric(table.names().size());
    for (std::size_t i = 0; i < numeric.size(); ++i) {
        numeric[i] = table.isNumeric(i);
    }
    return detectDecimalMark(separator, numeric, first);
}

char detectDecimalMark(char separator, const std::vector<bool>& numericColumns, const Record& first) {
    if (separator == ',') {
        return '.';
    }
    for (std::size_t i = 0; i < first.cells.size() && i < numericColumns.size(); ++i) {
        if (!numericColumns[i] || !readNumber(first.cells[i])) {
            continue;
        }
        if (first.cells[i].find(',') != std::string::npos) {
            return ',';
        }
        if (first.cells[i].find('.') != std::string::npos) {
            return '.';
        }
    }
    return ',';
}

} // namespace gasline::batch
