#include "network_window/network_summary.h"

#include "engineering/figure_text.h"
#include "network_files/network_output.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gasline::network {

double longestPathLength(std::span<const NetworkSection> sections, const NetworkResult& result) {
    // The way to a node is the way to its feeder's start plus the feeder; a computed network is
    // one tree, so each node has one feeder and the source none. Walked with a stack of its own,
    // as deep chains are networks like any other.
    std::unordered_map<std::string_view, std::size_t> feeder;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        feeder.emplace(sections[i].to, i);
    }
    std::unordered_map<std::string_view, double> way{{result.source, 0.0}};
    double longest = 0;
    std::vector<std::size_t> pending;
    for (const NetworkSection& section : sections) {
        std::string_view node = section.to;
        while (!way.contains(node)) {
            const auto fed = feeder.find(node);
            if (fed == feeder.end()) {
                way.emplace(node, 0.0); // not reached from the source: not a computed network
                break;
            }
            pending.push_back(fed->second);
            node = sections[fed->second].from;
        }
        for (; !pending.empty(); pending.pop_back()) {
            const NetworkSection& fed = sections[pending.back()];
            way[fed.to] = way[fed.from] + fed.length;
        }
        longest = std::max(longest, way[section.to]);
    }
    return longest;
}

std::string summaryLine(std::span<const NetworkSection> sections, const NetworkResult& result,
                        const NetworkSettings& settings) {
    return "участков: " + std::to_string(sections.size()) + "; " + endsSummary(result, settings) +
           "; самый длинный путь от источника: " + plainText(longestPathLength(sections, result)) + " м";
}

} // namespace gasline::network
