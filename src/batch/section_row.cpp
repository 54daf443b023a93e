#include "batch/section_row.h"

#include "engineering/network_categories.h"
#include "engineering/pipe_materials.h"
#include "formula/number_text.h"

#include <algorithm>

namespace gasline::batch {
namespace {

struct ColumnName {
    std::string_view name;
    Column column;
};

constexpr ColumnName kColumns[] = {
    {"name", Column::Name},
    {"category", Column::Category},
    {"material", Column::Material},
    {"flow", Column::Flow},
    {"density", Column::Density},
    {"length", Column::Length},
    {"allowable_loss", Column::AllowableLoss},
    {"pressure", Column::Pressure},
    {"diameter", Column::Diameter},
    {"allowance", Column::Allowance},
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

std::string_view trimmed(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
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
    std::string error = "строка " + std::to_string(record.line) + ": ";
    error += what;
    return error;
}

std::string quoted(std::string_view text) {
    std::string out = "«";
    out += text;
    out += "»";
    return out;
}

} // namespace

std::optional<double> readNumber(std::string_view cell) {
    std::string text(trimmed(cell));
    std::replace(text.begin(), text.end(), ',', '.');
    if (classifyFieldText(text) != FieldText::Valid) {
        return std::nullopt;
    }
    return textToReal(text);
}

std::variant<SectionTable, std::string> SectionTable::fromHeader(const std::vector<std::string>& header) {
    SectionTable table;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string_view name = trimmed(header[i]);
        if (name.empty()) {
            return "столбец " + std::to_string(i + 1) + " без имени";
        }
        const auto known = std::find_if(std::begin(kColumns), std::end(kColumns),
                                        [&](const ColumnName& column) { return column.name == name; });
        if (known == std::end(kColumns)) {
            return "неизвестный столбец " + quoted(name);
        }
        if (std::find(table.columns_.begin(), table.columns_.end(), known->column) != table.columns_.end()) {
            return "столбец " + quoted(name) + " указан дважды";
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
    const auto hasText = [](const std::string& cell) { return !trimmed(cell).empty(); };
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
        const std::string_view cell = trimmed(record.cells[i]);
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
                return lineError(record, "неизвестная категория сети " + quoted(cell));
            }
            break;
        case Column::Material:
            if (const auto material = readMaterial(cell)) {
                row.material = *material;
            } else {
                return lineError(record, "неизвестный материал " + quoted(cell));
            }
            break;
        default:
            if (const auto number = readNumber(cell)) {
                setNumber(row, columns_[i], *number);
            } else {
                return lineError(record, "в столбце " + names_[i] + " не число " + quoted(cell));
            }
        }
    }
    return {};
}

char detectDecimalMark(char separator, const SectionTable& table, const Record& first) {
    if (separator == ',') {
        return '.';
    }
    for (std::size_t i = 0; i < first.cells.size() && i < table.names().size(); ++i) {
        if (!table.isNumeric(i) || !readNumber(first.cells[i])) {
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
