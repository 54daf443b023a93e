#include "network_window/network_summary.h"

#include "engineering/figure_text.h"
#include "network/network_paths.h"
#include "network_files/network_output.h"

namespace gasline::network {

std::string summaryLine(std::span<const NetworkSection> sections, const NetworkResult& result,
                        const NetworkSettings& settings) {
    return "участков: " + std::to_string(sections.size()) + "; " + endsSummary(result, settings) +
           "; самый длинный путь от источника: " + plainText(longestPathLength(sections, result)) + " м";
}

} // namespace gasline::network
