#pragma once

// A network's nodes and sections as indices: node names interned once, the sections leaving
// each node in one flat array (compressed rows), each node's feeder, the source and an order
// from it. Built once from the input; the calculation, the paths and the scheme all walk
// it, by loops alone, so that a network of any depth is a network like any other.

#include "network/network_input.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

// Nodes and sections by number: 32 bits keep the flat arrays of a large network small.
using Index = std::uint32_t;
inline constexpr Index kNone = std::numeric_limits<Index>::max();

struct NetworkTree {
    std::vector<std::string> nodeNames; // per node, in the order the sections first name them
    std::vector<Index> from;            // per section: its nodes
    std::vector<Index> to;
    // The sections leaving node n, in input order: leavingSections[leavingBegin[n] .. leavingBegin[n + 1]).
    std::vector<Index> leavingBegin;
    std::vector<Index> leavingSections;
    std::vector<Index> feeder; // per node: the first section in the input that feeds it, or kNone
    Index source = kNone;
    // The sections in an order where each comes after the one feeding it; empty until the
    // sections are known to be one tree from the source.
    std::vector<Index> order;

    std::size_t nodeCount() const { return nodeNames.size(); }
    std::size_t sectionCount() const { return from.size(); }
    std::span<const Index> leaving(Index node) const {
        return std::span(leavingSections)
            .subspan(leavingBegin[node], leavingBegin[node + 1] - leavingBegin[node]);
    }
    // A node no section leaves: a consumer at the end of a path.
    bool isEnd(Index node) const { return leavingBegin[node] == leavingBegin[node + 1]; }
    // The node of that name, or kNone.
    Index nodeNamed(std::string_view name) const;
};

// The nodes and sections of `sections` as indices, whether they form a tree or not: the
// source and the order are left to the checks.
NetworkTree graphOf(std::span<const NetworkSection> sections);

// The sections in an order where each comes after its feeder, from `source`: the input's own
// order as far as it allows, since tables are mostly written from the source outward and a
// large network computes fastest in the order it lies in memory; a section given before its
// feeder is taken up as soon as the feeder is. Sections not reached from the source are left
// out. Sets `tree.source` and `tree.order`.
void orderFromSource(NetworkTree& tree, Index source);

// `sections` as one tree from the node `source` (empty: the one node no section feeds), or
// nothing when they are not: a node fed twice, a second source, a section not connected to
// the source, or no sections at all. For a network drawn before it is computed.
std::optional<NetworkTree> treeOf(std::span<const NetworkSection> sections, std::string_view source);

} // namespace gasline::network
