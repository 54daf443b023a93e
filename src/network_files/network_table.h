#pragma once

// A network as a table of sections, one row each, read as column_table.h reads its tables.

#include "network/network.h"
#include "network_files/column_table.h"
#include "shared/fault.h"
#include "shared/rows_in_order.h"

#include <array>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

// The columns of a section table, in the order a project's table is written.
enum class SectionColumn {
    Section,
    From,
    To,
    Length,
    Load,
    PathLoad,
    Material,
    Size,
    Allowance,
    Rise,
    Part,
    Laying,
};

// One input column of a section table.
using SectionColumnRow = ColumnRow<NetworkSection, SectionColumn>;

// The words of the columns of words: the value's key or, in any case of letters, its Russian
// caption or alias; the allowance also takes a number.
Checked<Done> readPart(NetworkSection& section, std::string_view text);
std::string partOf(const NetworkSection& section);
Checked<Done> readLaying(NetworkSection& section, std::string_view text);
std::string layingOf(const NetworkSection& section);
Checked<Done> readAllowance(NetworkSection& section, std::string_view text);
std::string allowanceOf(const NetworkSection& section);

// One row per column, in the order of `SectionColumn`.
inline constexpr std::array<SectionColumnRow, 12> kSectionColumns{{
    {.column = SectionColumn::Section,
     .key = "section",
     .aliases = {"участок", "номер участка", "№ участка"},
     .caption = "Участок",
     .required = true,
     .numeric = false,
     .text = &NetworkSection::id,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = SectionColumn::From,
     .key = "from",
     .aliases = {"начало", "от узла", "начальный узел"},
     .caption = "Начало",
     .required = true,
     .numeric = false,
     .text = &NetworkSection::from,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = SectionColumn::To,
     .key = "to",
     .aliases = {"конец", "до узла", "конечный узел"},
     .caption = "Конец",
     .required = true,
     .numeric = false,
     .text = &NetworkSection::to,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = SectionColumn::Length,
     .key = "length",
     .aliases = {"длина", "длина участка", ""},
     .caption = "Длина, м",
     .required = true,
     .numeric = true,
     .text = nullptr,
     .number = &NetworkSection::length,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = SectionColumn::Load,
     .key = "load",
     .aliases = {"нагрузка", "нагрузка в узле", "расход в узле"},
     .caption = "Нагрузка, нм³/ч",
     .required = false,
     .numeric = true,
     .text = nullptr,
     .number = &NetworkSection::load,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = SectionColumn::PathLoad,
     .key = "path_load",
     .aliases = {"путевая нагрузка", "путевой расход", ""},
     .caption = "Путевая нагрузка, нм³/ч",
     .required = false,
     .numeric = true,
     .text = nullptr,
     .number = &NetworkSection::pathLoad,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = SectionColumn::Material,
     .key = "material",
     .aliases = {"материал", "материал газопровода", ""},
     .caption = "Материал",
     .required = false,
     .numeric = false,
     .text = &NetworkSection::material,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = SectionColumn::Size,
     .key = "size",
     .aliases = {"размер", "типоразмер", "размер трубы"},
     .caption = "Размер",
     .required = false,
     .numeric = false,
     .text = &NetworkSection::size,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = SectionColumn::Allowance,
     .key = "allowance",
     .aliases = {"надбавка", "надбавка на местные сопротивления", ""},
     .caption = "Надбавка, %",
     .required = false,
     .numeric = true,
     .text = nullptr,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = &readAllowance,
     .wordsOf = &allowanceOf},
    {.column = SectionColumn::Rise,
     .key = "rise",
     .aliases = {"подъём", "подъем", "превышение"},
     .caption = "Подъем, м",
     .required = false,
     .numeric = true,
     .text = nullptr,
     .number = &NetworkSection::rise,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = SectionColumn::Part,
     .key = "part",
     .aliases = {"часть", "назначение", "часть сети"},
     .caption = "Часть сети",
     .required = false,
     .numeric = false,
     .text = nullptr,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = &readPart,
     .wordsOf = &partOf},
    {.column = SectionColumn::Laying,
     .key = "laying",
     .aliases = {"прокладка", "способ прокладки", ""},
     .caption = "Прокладка",
     .required = false,
     .numeric = false,
     .text = nullptr,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = &readLaying,
     .wordsOf = &layingOf},
}};

static_assert(rowsInOrder(std::span<const SectionColumnRow>(kSectionColumns), &SectionColumnRow::column,
                          SectionColumn::Laying),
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
