#include "network/network_tree.h"

#include "network/name_index.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>

namespace gasline::network {

KeyedName keyed(std::string_view name, std::size_t position) {
    KeyedName key{.hash = std::hash<std::string_view>{}(name),
                  .position = static_cast<Index>(position),
                  .size = static_cast<std::uint32_t>(name.size())};
    std::memcpy(key.head.data(), name.data(), std::min(name.size(), key.head.size()));
    return key;
}

Index NetworkTree::nodeNamed(std::string_view name) const {
    const auto found = std::find(nodeNames.begin(), nodeNames.end(), name);
    return found == nodeNames.end() ? kNone : static_cast<Index>(found - nodeNames.begin());
}

NetworkTree graphOf(std::span<const NetworkSection> sections) {
    const std::size_t sectionCount = sections.size();
    // End 2 × section is the section's start node, 2 × section + 1 its end node.
    const auto endName = [sections](Index end) -> std::string_view {
        const NetworkSection& s = sections[end / 2];
        return end % 2 == 0 ? s.from : s.to;
    };
    std::vector<KeyedName> ends;
    ends.reserve(2 * sectionCount);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        ends.push_back(keyed(sections[i].from, 2 * i));
        ends.push_back(keyed(sections[i].to, 2 * i + 1));
    }
    NetworkTree tree;
    // Nodes numbered in the order first seen: an end seen before takes the number its first
    // sight got already, as the positions turn into numbers in place.
    std::vector<Index> nodeOfEnd = firstSightings(ends, endName);
    std::vector<KeyedName>().swap(ends);
    for (Index end = 0; end < nodeOfEnd.size(); ++end) {
        if (nodeOfEnd[end] == end) {
            nodeOfEnd[end] = static_cast<Index>(tree.nodeNames.size());
            tree.nodeNames.emplace_back(endName(end));
        } else {
            nodeOfEnd[end] = nodeOfEnd[nodeOfEnd[end]];
        }
    }
    tree.from.reserve(sectionCount);
    tree.to.reserve(sectionCount);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        tree.from.push_back(nodeOfEnd[2 * i]);
        tree.to.push_back(nodeOfEnd[2 * i + 1]);
    }

    tree.leavingBegin.assign(tree.nodeCount() + 1, 0);
    for (const Index node : tree.from) {
        ++tree.leavingBegin[node + 1];
    }
    std::partial_sum(tree.leavingBegin.begin(), tree.leavingBegin.end(), tree.leavingBegin.begin());
    tree.leavingSections.resize(sectionCount);
    std::vector<Index> next(tree.leavingBegin.begin(), tree.leavingBegin.end() - 1);
    tree.feeder.assign(tree.nodeCount(), kNone);
    for (Index section = 0; section < sectionCount; ++section) {
        tree.leavingSections[next[tree.from[section]]++] = section;
        if (tree.feeder[tree.to[section]] == kNone) {
            tree.feeder[tree.to[section]] = section;
        }
    }
    return tree;
}

void orderFromSource(NetworkTree& tree, Index source) {
    tree.source = source;
    tree.order.clear();
    tree.order.reserve(tree.sectionCount());
    std::vector<bool> reached(tree.nodeCount(), false);
    std::vector<bool> taken(tree.sectionCount(), false);
    reached[source] = true;
    std::vector<Index> waiting;
    for (Index next = 0; next < tree.sectionCount(); ++next) {
        if (taken[next] || !reached[tree.from[next]]) {
            continue;
        }
        waiting.push_back(next);
        while (!waiting.empty()) {
            const Index section = waiting.back();
            waiting.pop_back();
            taken[section] = true;
            tree.order.push_back(section);
            const Index node = tree.to[section];
            if (reached[node]) {
                continue;
            }
            reached[node] = true;
            // The sections after `next` are taken up in their turn.
            for (const Index leaving : tree.leaving(node)) {
                if (leaving < next && !taken[leaving]) {
                    waiting.push_back(leaving);
                }
            }
        }
    }
}

std::optional<NetworkTree> treeOf(std::span<const NetworkSection> sections, std::string_view source) {
    if (sections.empty()) {
        return std::nullopt;
    }
    NetworkTree tree = graphOf(sections);
    for (Index section = 0; section < tree.sectionCount(); ++section) {
        if (tree.feeder[tree.to[section]] != section) {
            return std::nullopt; // a node fed twice
        }
    }
    Index found = kNone;
    for (Index node = 0; node < tree.nodeCount(); ++node) {
        if (source.empty() ? tree.feeder[node] == kNone : tree.nodeNames[node] == source) {
            if (found != kNone) {
                return std::nullopt;
            }
            found = node;
        }
    }
    if (found == kNone || tree.feeder[found] != kNone) {
        return std::nullopt;
    }
    orderFromSource(tree, found);
    if (tree.order.size() != tree.sectionCount()) {
        return std::nullopt; // a section not connected to the source
    }
    return tree;
}

} // namespace gasline::network
