/*
 * Turns the header and records of a section table into SectionRow values. fromHeader matches each
 * header cell against kColumns by name or alias and records the columns in header order. read
 * checks a record's cell count, then fills a fresh SectionRow cell by cell. Each cell goes either
 * through a text setter or into a number member, both looked up in kColumns. Empty cells leave the
 * row's default start value. detectDecimalMark builds a per-column numeric mask from the table and
 * passes it to the overload that takes the mask.
 */
#include "batch/section_row.h"

#include "engineering/network_categories.h"
#include "engineering/pipe_materials.h"
#include "formula/number_text.h"
#include "shared/rows_in_order.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gasline::batch {
namespace {

// Short names for the materials, beside the texts of the page's list, for tables typed by hand.
struct MaterialKey {
    std::string_view key;
    PipeKind kind;
};

// These are tried before the page's material names, in any ASCII case, so "PE" and "Steel" match.
constexpr MaterialKey kMaterialKeys[] = {
    {"steel", PipeKind::Steel},
    {"pe", PipeKind::Polyethylene},
};

// Only A–Z are lowered, so Cyrillic names must match exactly. The four-iterator std::equal also
// compares lengths, so "pe" never matches "pet".
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::optional<int> readCategory(std::string_view cell) {
    const auto categories = networkCategories();
    // A single digit below the number of categories is taken as the index itself. With four
    // categories, "3" gives 3, while "4" falls through to exact name matching.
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

// A text column's cell put into the row; false when the text names nothing the column knows.
bool setCategory(std::string_view cell, SectionRow& row) {
    const std::optional<int> category = readCategory(cell);
    // On an unknown text the row keeps its value, and the false result makes read stop with
    // unknownText.
    row.category = category.value_or(row.category);
    return category.has_value();
}

bool setMaterial(std::string_view cell, SectionRow& row) {
    const std::optional<PipeKind> material = readMaterial(cell);
    row.material = material ? material : row.material;
    return material.has_value();
}

// Each column by its name and by the words the pages use for it, so that a table made in a
// Russian spreadsheet is read as it is (written in lower case, as headers are compared), and
// where the row keeps it: a number, a number that may be left out, or a text read by its own
// function with the words of its fault. The name is for the reader alone.
struct ColumnName {
    Column column;
    std::string_view name;
    std::array<std::string_view, 3> aliases;
    // A row sets at most one of number, optionalNumber and setText. Name sets none, so read skips
    // its cells without storing them.
    double SectionRow::*number = nullptr;
    std::optional<double> SectionRow::*optionalNumber = nullptr;
    bool (*setText)(std::string_view cell, SectionRow& row) = nullptr;
    std::string_view unknownText = {};

    constexpr bool isNumeric() const { return number != nullptr || optionalNumber != nullptr; }
};

// columnRow indexes this array by the Column value, so the entries must follow the enum's order;
// the static_assert below enforces it.
constexpr ColumnName kColumns[] = {
    {.column = Column::Name, .name = "name", .aliases = {"наименование", "участок", "наименование участка"}},
    {.column = Column::Category,
     .name = "category",
     .aliases = {"категория", "категория сети"},
     .setText = setCategory,
     .unknownText = "неизвестная категория сети "},
    {.column = Column::Material,
     .name = "material",
     .aliases = {"материал", "материал газопровода"},
     .setText = setMaterial,
     .unknownText = "неизвестный материал "},
    {.column = Column::Flow,
     .name = "flow",
     .aliases = {"расход", "расход газа"},
     .number = &SectionRow::flow},
    {.column = Column::Density,
     .name = "density",
     .aliases = {"плотность", "плотность газа"},
     .number = &SectionRow::density},
    {.column = Column::Length,
     .name = "length",
     .aliases = {"длина", "длина газопровода", "длина участка"},
     .number = &SectionRow::length},
    {.column = Column::AllowableLoss,
     .name = "allowable_loss",
     .aliases = {"допустимые потери", "допустимые потери давления"},
     .optionalNumber = &SectionRow::allowableLoss},
    {.column = Column::Pressure,
     .name = "pressure",
     .aliases = {"давление", "давление газа"},
     .number = &SectionRow::pressure},
    {.column = Column::Diameter,
     .name = "diameter",
     .aliases = {"диаметр", "внутренний диаметр"},
     .optionalNumber = &SectionRow::diameter},
    {.column = Column::Allowance,
     .name = "allowance",
     .aliases = {"надбавка", "надбавка на местные сопротивления"},
     .optionalNumber = &SectionRow::allowance},
};

static_assert(rowsInOrder(std::span<const ColumnName>(kColumns), &ColumnName::column, Column::Allowance),
              "one row per column, in the order of Column");

const ColumnName& columnRow(Column column) {
    return kColumns[static_cast<std::size_t>(column)];
}

// The first entry whose name or one of its aliases equals the comparable form wins.
const ColumnName* findColumn(std::string_view headerName) {
    const std::string wanted = tables::comparableHeaderName(headerName);
    // Returning on an empty name also keeps it from matching the empty slots of shorter alias
    // arrays.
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

std::string lineError(const tables::Record& record, std::string_view what) {
    return tables::lineMessage(record.line, what);
}

} // namespace

std::variant<SectionTable, std::string> SectionTable::fromHeader(const std::vector<std::string>& header) {
    SectionTable table;
    for (std::size_t i = 0; i < header.size(); ++i) {
        // Surrounding spaces are dropped before the lookup. The first bad cell ends the whole
        // header, with its 1-based position or its quoted name.
        const std::string_view name = tables::trimmedCell(header[i]);
        if (name.empty()) {
            return "столбец " + std::to_string(i + 1) + " без имени";
        }
        const ColumnName* known = findColumn(name);
        if (known == nullptr) {
            return "неизвестный столбец " + tables::quotedCell(name);
        }
        // Duplicates are found by Column, not by text, so "flow" and "Расход" in one header are
        // refused as the same column given twice.
        if (std::find(table.columns_.begin(), table.columns_.end(), known->column) != table.columns_.end()) {
            return "столбец " + tables::quotedCell(name) + " указан дважды";
        }
        // The trimmed text is kept as written, to be used in the messages read gives.
        table.names_.emplace_back(name);
        table.columns_.push_back(known->column);
    }
    return table;
}

bool SectionTable::isNumeric(std::size_t index) const {
    return columnRow(columns_[index]).isNumeric();
}

std::string SectionTable::read(const tables::Record& record, SectionRow& row) const {
    // A problem the CSV reader already found takes precedence over any check of the cells.
    if (!record.problem.empty()) {
        return lineError(record, record.problem);
    }
    const auto hasText = [](const std::string& cell) { return !tables::trimmedCell(cell).empty(); };
    // Too few cells is an error. Extra cells are allowed only when they are blank, as trailing
    // separators leave them.
    if (record.cells.size() < columns_.size()) {
        return lineError(record, "ячеек " + std::to_string(record.cells.size()) + ", а столбцов " +
                                     std::to_string(columns_.size()));
    }
    if (std::any_of(record.cells.begin() + static_cast<std::ptrdiff_t>(columns_.size()), record.cells.end(),
                    hasText)) {
        return lineError(record, "текст за последним столбцом");
    }
    // Resetting the row keeps values from the previous record from leaking into this one; any
    // left-out value then has its start value.
    row = SectionRow{};
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const std::string_view cell = tables::trimmedCell(record.cells[i]);
        if (cell.empty()) {
            continue;
        }
        const ColumnName& column = columnRow(columns_[i]);
        if (column.setText != nullptr) {
            if (!column.setText(cell, row)) {
                return lineError(record, std::string(column.unknownText) + tables::quotedCell(cell));
            }
        } else if (column.isNumeric()) {
            // A cell that has the form of a number but that readNumber rejects is reported as out
            // of range; any other text is reported as not a number. The message names the column
            // as the header wrote it.
            const std::optional<double> number = tables::readNumber(cell);
            if (!number) {
                return lineError(record, "в столбце " + names_[i] +
                                             (tables::isNumberText(cell) ? " число вне допустимого диапазона "
                                                                         : " не число ") +
                                             tables::quotedCell(cell));
            }
            // Plain members take the number; optional members hold it, which marks the value as
            // given.
            if (column.number != nullptr) {
                row.*column.number = *number;
            } else {
                row.*column.optionalNumber = number;
            }
        }
    }
    return {};
}

char detectDecimalMark(char separator, const SectionTable& table, const tables::Record& first) {
    // The mask follows the header's order, one entry per column.
    std::vector<bool> numeric(table.names().size());
    for (std::size_t i = 0; i < numeric.size(); ++i) {
        numeric[i] = table.isNumeric(i);
    }
    return detectDecimalMark(separator, numeric, first);
}

} // namespace gasline::batch
