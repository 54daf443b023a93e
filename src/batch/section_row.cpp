#include "batch/section_row.h"

#include "engineering/network_categories.h"
#include "engineering/pipe_materials.h"
#include "formula/number_text.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"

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
    PipeKind kind;
};

constexpr MaterialKey kMaterialKeys[] = {
    {"steel", PipeKind::Steel},
    {"pe", PipeKind::Polyethylene},
};

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

const ColumnName* findColumn(std::string_view headerName) {
    const std::string wanted = tables::comparableHeaderName(headerName);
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

std::optional<PipeKind> readMaterial(std::string_view cell) {
    for (const MaterialKey& material : kMaterialKeys) {
        if (equalsIgnoringAsciiCase(cell, material.key)) {
            return material.kind;
        }
    }
    const auto materials = pipeMaterials();
    const auto found = std::find_if(materials.begin(), materials.end(),
                                    [&](const PipeMaterial& material) { return material.name == cell; });
    if (found == materials.end()) {
        return std::nullopt;
    }
    return found->kind;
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

std::string lineError(const tables::Record& record, std::string_view what) {
    return tables::lineMessage(record.line, what);
}

} // namespace

std::variant<SectionTable, std::string> SectionTable::fromHeader(const std::vector<std::string>& header) {
    SectionTable table;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const std::string_view name = tables::trimmedCell(header[i]);
        if (name.empty()) {
            return "столбец " + std::to_string(i + 1) + " без имени";
        }
        const ColumnName* known = findColumn(name);
        if (known == nullptr) {
            return "неизвестный столбец " + tables::quotedCell(name);
        }
        if (std::find(table.columns_.begin(), table.columns_.end(), known->column) != table.columns_.end()) {
            return "столбец " + tables::quotedCell(name) + " указан дважды";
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

std::string SectionTable::read(const tables::Record& record, SectionRow& row) const {
    if (!record.problem.empty()) {
        return lineError(record, record.problem);
    }
    const auto hasText = [](const std::string& cell) { return !tables::trimmedCell(cell).empty(); };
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
        const std::string_view cell = tables::trimmedCell(record.cells[i]);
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
                return lineError(record, "неизвестная категория сети " + tables::quotedCell(cell));
            }
            break;
        case Column::Material:
            if (const std::optional<PipeKind> material = readMaterial(cell)) {
                row.material = material;
            } else {
                return lineError(record, "неизвестный материал " + tables::quotedCell(cell));
            }
            break;
        default:
            if (const auto number = tables::readNumber(cell)) {
                setNumber(row, columns_[i], *number);
            } else if (tables::isNumberText(cell)) {
                return lineError(record, "в столбце " + names_[i] + " число вне допустимого диапазона " +
                                             tables::quotedCell(cell));
            } else {
                return lineError(record, "в столбце " + names_[i] + " не число " + tables::quotedCell(cell));
            }
        }
    }
    return {};
}

char detectDecimalMark(char separator, const SectionTable& table, const tables::Record& first) {
    std::vector<bool> numeric(table.names().size());
    for (std::size_t i = 0; i < numeric.size(); ++i) {
        numeric[i] = table.isNumeric(i);
    }
    return detectDecimalMark(separator, numeric, first);
}

} // namespace gasline::batch
