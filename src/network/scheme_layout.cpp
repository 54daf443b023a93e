#include "network/scheme_layout.h"

#include <limits>
#include <numeric>
#include <unordered_map>

namespace gasline::network {

namespace {

constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// The node `source` names, or the one node nothing feeds; kNone when there is no such one.
std::uint32_t sourceNode(const SchemeLayout& layout, std::span<const std::uint32_t> feeder,
                         std::string_view source) {
    std::uint32_t found = kNone;
    for (std::uint32_t node = 0; node < layout.nodeNames.size(); ++node) {
        if (source.empty() ? feeder[node] == kNone : layout.nodeNames[node] == source) {
            if (found != kNone) {
                return kNone;
            }
            found = node;
        }
    }
    return found != kNone && feeder[found] == kNone ? found : kNone;
}

} // namespace

std::optional<SchemeLayout> layoutScheme(std::span<const NetworkSection> sections, std::string_view source) {
    if (sections.empty()) {
        return std::nullopt;
    }
    SchemeLayout layout;
    std::unordered_map<std::string_view, std::uint32_t> nodes;
    nodes.reserve(2 * sections.size());
    const auto node = [&](const std::string& name) {
        const auto [at, added] = nodes.try_emplace(name, static_cast<std::uint32_t>(layout.nodeNames.size()));
        if (added) {
            layout.nodeNames.push_back(name);
        }
        return at->second;
    };
    layout.from.reserve(sections.size());
    layout.to.reserve(sections.size());
    for (const NetworkSection& section : sections) {
        layout.from.push_back(node(section.from));
        layout.to.push_back(node(section.to));
    }
    const std::size_t nodeCount = layout.nodeNames.size();

    std::vector<std::uint32_t> feeder(nodeCount, kNone);
    for (std::uint32_t section = 0; section < sections.size(); ++section) {
        std::uint32_t& fed = feeder[layout.to[section]];
        if (fed != kNone) {
            return std::nullopt;
        }
        fed = section;
    }
    layout.source = sourceNode(layout, feeder, source);
    if (layout.source == kNone) {
        return std::nullopt;
    }

    // The sections leaving node n, in input order: leaving[leavingBegin[n] .. leavingBegin[n + 1]).
    std::vector<std::uint32_t> leavingBegin(nodeCount + 1, 0);
    for (const std::uint32_t from : layout.from) {
        ++leavingBegin[from + 1];
    }
    std::partial_sum(leavingBegin.begin(), leavingBegin.end(), leavingBegin.begin());
    std::vector<std::uint32_t> leaving(sections.size());
    std::vector<std::uint32_t> next(leavingBegin.begin(), leavingBegin.end() - 1);
    for (std::uint32_t section = 0; section < sections.size(); ++section) {
        leaving[next[layout.from[section]]++] = section;
    }

    // Depth first from the source. A node's first end is the next end the walk meets, so a
    // node takes the row the next end will get. Each node is fed once, so each is met once;
    // a node never met is not connected to the source.
    layout.column.assign(nodeCount, 0);
    layout.row.assign(nodeCount, 0);
    std::size_t met = 0;
    std::vector<std::uint32_t> waiting{layout.source};
    while (!waiting.empty()) {
        const std::uint32_t at = waiting.back();
        waiting.pop_back();
        ++met;
        layout.row[at] = layout.rowCount;
        layout.columnCount = std::max(layout.columnCount, layout.column[at] + 1);
        const std::uint32_t first = leavingBegin[at];
        const std::uint32_t last = leavingBegin[at + 1];
        if (first == last) {
            ++layout.rowCount;
        }
        // Pushed last to first, so that the first section's branch is walked first.
        for (std::uint32_t i = last; i > first; --i) {
            const std::uint32_t child = layout.to[leaving[i - 1]];
            layout.column[child] = layout.column[at] + 1;
            waiting.push_back(child);
        }
    }
    if (met != nodeCount) {
        return std::nullopt;
    }
    return layout;
}

} // namespace gasline::network
