#pragma once

// A network as a table of sections, one row each: read as the table command reads its tables
// (encodings, separators, decimal marks, quoted cells), the columns by their names or by
// Russian words for them.

#include "network/network.h"
#include "shared/fault.h"
#include "shared/rows_in_order.h"

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

// The columns of a section table, in the order a project's table is written.
enum class SectionColumn { Section, From, To, Length, Load, PathLoad, Material, Size, Allowance, Rise };

// One input column: how files and the window name it, and where a section keeps its value.
struct SectionColumnRow {
    SectionColumn column;
    std::string_view key;                    // its name in files
    std::array<std::string_view, 3> aliases; // Russian words for it, in lower case as headers are compared
    std::string_view caption;                // in the window
    bool required;                           // a table without it is no network
    // Where the section keeps it: exactly one of them. An optional number is null while the
    // section gives none.
    std::string NetworkSection::*text;
    double NetworkSection::*number;
    std::optional<double> NetworkSection::*optionalNumber;

    constexpr bool isNumeric() const { return text == nullptr; }
};

// One row per column, in the order of `SectionColumn`.
inline constexpr std::array<SectionColumnRow, 10> kSectionColumns{{
    {SectionColumn::Section,
     "section",
     {"участок", "номер участка", "№ участка"},
     "Участок",
     true,
     &NetworkSection::id,
     nullptr,
     nullptr},
    {SectionColumn::From,
     "from",
     {"начало", "от узла", "начальный узел"},
     "Начало",
     true,
     &NetworkSection::from,
     nullptr,
     nullptr},
    {SectionColumn::To,
     "to",
     {"конец", "до узла", "конечный узел"},
     "Конец",
     true,
     &NetworkSection::to,
     nullptr,
     nullptr},
    {SectionColumn::Length,
     "length",
     {"длина", "длина участка", ""},
     "Длина, м",
     true,
     nullptr,
     &NetworkSection::length,
     nullptr},
    {SectionColumn::Load,
     "load",
     {"нагрузка", "нагрузка в узле", "расход в узле"},
     "Нагрузка, нм³/ч",
     false,
     nullptr,
     &NetworkSection::load,
     nullptr},
    {SectionColumn::PathLoad,
     "path_load",
     {"путевая нагрузка", "путевой расход", ""},
     "Путевая нагрузка, нм³/ч",
     false,
     nullptr,
     &NetworkSection::pathLoad,
     nullptr},
    {SectionColumn::Material,
     "material",
     {"материал", "материал газопровода", ""},
     "Материал",
     false,
     &NetworkSection::material,
     nullptr,
     nullptr},
    {SectionColumn::Size,
     "size",
     {"размер", "типоразмер", "размер трубы"},
     "Размер",
     false,
     &NetworkSection::size,
     nullptr,
     nullptr},
    {SectionColumn::Allowance,
     "allowance",
     {"надбавка", "надбавка на местные сопротивления", ""},
     "Надбавка, %",
     false,
     nullptr,
     nullptr,
     &NetworkSection::allowance},
    {SectionColumn::Rise,
     "rise",
     {"подъём", "подъем", "превышение"},
     "Подъем, м",
     false,
     nullptr,
     &NetworkSection::rise,
     nullptr},
}};

static_assert(rowsInOrder(std::span<const SectionColumnRow>(kSectionColumns), &SectionColumnRow::column,
                          SectionColumn::Rise),
              "one row per section column, in the order of SectionColumn");

const SectionColumnRow& sectionColumn(SectionColumn column);

// One cell of a section as a table shows it: numbers with a point, an allowance not given
// as an empty text.
std::string sectionCell(const NetworkSection& section, SectionColumn column);

// Puts the text of one cell into the section, as a table's cell is read: a number with "."
// or "," as the decimal mark; an empty cell is the column's default. A text that is no number
// is a fault ("не число «11o0»", "число вне допустимого диапазона «1e309»"), the section
// unchanged.
Checked<Done> setSectionCell(NetworkSection& section, SectionColumn column, std::string_view text);

// The table as the input gave it, to be written back beside the results.
class InputTable {
public:
    std::vector<std::string> names; // header names as given
    std::vector<bool> numeric;      // per column
    char separator = ',';
    char decimalMark = '.';

    // Adds a section's row, one text per column.
    void addRow(std::span<const std::string> cells);
    std::size_t rows() const { return names.empty() ? 0 : ends_.size() / names.size(); }
    // The cells of section `row` appended to `out`.
    void appendRow(std::size_t row, std::vector<std::string>& out) const;

private:
    // Every cell of every row, one after another in one buffer: a large table costs its
    // text, not a string object per cell.
    std::string text_;
    std::vector<std::uint32_t> ends_; // where each cell ends in `text_`
};

struct ReadTable {
    std::vector<NetworkSection> sections; // each with its line
    InputTable input;
};

// The sections of the table on `in`, or every fault found: the header's, or one per bad row,
// each of its line. Columns section, from, to and length are required; any other missing
// column, or an empty cell, leaves the section's default.
Checked<ReadTable> readSectionTable(std::istream& in);

// The input columns of `sections` as a project's table writes them: every column, numbers
// with a point.
InputTable inputTableOf(const std::vector<NetworkSection>& sections);

} // namespace gasline::network
