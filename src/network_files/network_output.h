#pragma once

// A computed network as the command-line tool writes it: one row per section, the input's
// columns first, then the results; CSV as the table command writes its tables, or one JSON object
// with the settings, the sections and the ends.

#include "network/network.h"
#include "network_files/network_table.h"
#include "tables/row_writer.h"

#include <ostream>
#include <string>

namespace gasline::network {

// The names of the result columns, after the input's.
std::span<const std::string_view> resultColumnNames();

// The result columns, in the order they are written after the input's.
enum class ResultCell {
    DesignLength,
    TransitFlow,
    DesignFlow,
    ChosenSize,
    InternalDiameter,
    Velocity,
    VelocityLimit,
    Reynolds,
    Regime,
    FrictionFactor,
    Drop,
    Head,
    SpecificLoss,
    EndPressure,
    EndLoss,
    BudgetUsed,
    Status,
    Error,
};
inline constexpr std::size_t kResultCellCount = static_cast<std::size_t>(ResultCell::Error) + 1;

// The text of one of a section's results.
std::string resultCell(const SectionResult& section, const NetworkSettings& settings, ResultCell cell);
// The texts of one section's results, one per result column.
std::vector<std::string> resultCells(const SectionResult& section, const NetworkSettings& settings);

// The texts of an end's figures: its loss from the source, its pressure (medium/high; empty
// for low pressure) and its margin, in the units of the settings' pressure class.
std::vector<std::string> endCells(const EndResult& end, const NetworkSettings& settings);

struct OutputContext {
    const NetworkSettings& settings;
    std::string catalogueName; // "built-in", or the file of the user's own catalogue
};

void writeNetwork(std::ostream& out, tables::Format format, const InputTable& input,
                  const NetworkResult& result, const OutputContext& context);

// A line on the ends for the person at the terminal: how many, how many within the budget,
// the one with the greatest loss.
std::string endsSummary(const NetworkResult& result, const NetworkSettings& settings);

} // namespace gasline::network
