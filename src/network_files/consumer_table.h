#pragma once

// The consumers at a network's nodes as a table, one row each, read as column_table.h reads
// its tables.

#include "network/consumers.h"
#include "network_files/column_table.h"
#include "shared/fault.h"
#include "shared/rows_in_order.h"

#include <array>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

// The columns of a consumers' table, in the order a project's table is written.
enum class ConsumerColumn { Node, Kind, Name, Count, Set, Flow, Annual, Norm };

using ConsumerColumnRow = ColumnRow<Consumer, ConsumerColumn>;

// The kind: its key or, in any case of letters, its Russian caption or alias. A kind is never
// taken for granted: an empty cell is a fault.
Checked<Done> readConsumerKind(Consumer& consumer, std::string_view text);
std::string consumerKindOf(const Consumer& consumer);

// One row per column, in the order of `ConsumerColumn`.
inline constexpr std::array<ConsumerColumnRow, 8> kConsumerColumns{{
    {.column = ConsumerColumn::Node,
     .key = "node",
     .aliases = {"узел", "", ""},
     .caption = "Узел",
     .required = true,
     .numeric = false,
     .text = &Consumer::node,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = ConsumerColumn::Kind,
     .key = "kind",
     .aliases = {"вид", "вид потребителя", ""},
     .caption = "Вид",
     .required = true,
     .numeric = false,
     .text = nullptr,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = &readConsumerKind,
     .wordsOf = &consumerKindOf},
    {.column = ConsumerColumn::Name,
     .key = "name",
     .aliases = {"название", "потребитель", ""},
     .caption = "Название",
     .required = false,
     .numeric = false,
     .text = &Consumer::name,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = ConsumerColumn::Count,
     .key = "count",
     .aliases = {"количество", "число", ""},
     .caption = "Количество",
     .required = false,
     .numeric = true,
     .text = nullptr,
     .number = &Consumer::count,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = ConsumerColumn::Set,
     .key = "set",
     .aliases = {"набор", "набор приборов", "вид категории"},
     .caption = "Набор",
     .required = false,
     .numeric = false,
     .text = &Consumer::set,
     .number = nullptr,
     .optionalNumber = nullptr,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = ConsumerColumn::Flow,
     .key = "flow",
     .aliases = {"расход", "часовой расход", ""},
     .caption = "Расход, нм³/ч",
     .required = false,
     .numeric = true,
     .text = nullptr,
     .number = nullptr,
     .optionalNumber = &Consumer::flow,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = ConsumerColumn::Annual,
     .key = "annual",
     .aliases = {"годовой расход", "", ""},
     .caption = "Годовой расход, м³/год",
     .required = false,
     .numeric = true,
     .text = nullptr,
     .number = nullptr,
     .optionalNumber = &Consumer::annual,
     .readWords = nullptr,
     .wordsOf = nullptr},
    {.column = ConsumerColumn::Norm,
     .key = "norm",
     .aliases = {"норма", "норма расхода", ""},
     .caption = "Норма, м³/год на жителя",
     .required = false,
     .numeric = true,
     .text = nullptr,
     .number = nullptr,
     .optionalNumber = &Consumer::norm,
     .readWords = nullptr,
     .wordsOf = nullptr},
}};

static_assert(rowsInOrder(std::span<const ConsumerColumnRow>(kConsumerColumns), &ConsumerColumnRow::column,
                          ConsumerColumn::Norm),
              "one row per consumer column, in the order of ConsumerColumn");

// The consumers of the table on `in`, each with its line, or every fault found: the header's,
// or one per bad row, each of its line. Columns node and kind are required.
Checked<std::vector<Consumer>> readConsumerTable(std::istream& in);

// `consumers` as a CSV table that readConsumerTable reads back: every column, numbers with a
// point.
std::string consumersCsv(std::span<const Consumer> consumers);

} // namespace gasline::network
