#pragma once

// A computed network as the command-line tool writes it: one row per section, the input's
// columns first, then the results; CSV as the table command writes its tables, or one JSON object
// with the settings, the sections, the ends and the consumers.

#include "network/network.h"
#include "network_files/network_table.h"
#include "network_files/result_columns.h"
#include "tables/row_writer.h"

#include <ostream>
#include <span>
#include <string>

namespace gasline::network {

struct OutputContext {
    const NetworkSettings& settings;
    std::string catalogueName;                // "built-in", or the file of the user's own catalogue
    std::span<const Consumer> consumers = {}; // the result's, in its order
};

void writeNetwork(std::ostream& out, tables::Format format, const InputTable& input,
                  const NetworkResult& result, const OutputContext& context);

// A line on the ends for the person at the terminal: how many, how many within the budget,
// the one with the greatest loss.
std::string endsSummary(const NetworkResult& result, const NetworkSettings& settings);

} // namespace gasline::network
