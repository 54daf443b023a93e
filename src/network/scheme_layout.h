#pragma once

// Where the nodes of a network's scheme go: the tree drawn from its source rightward, a
// column per section from the source and a row per end. GUI-free, so that a scheme on screen
// and one in a note are laid out alike; loops only, so that a chain of 100 000 sections or a
// source feeding 100 000 consumers lays out in linear time.

#include "network/network_tree.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

struct SchemeLayout {
    NetworkTree tree;                  // what is laid out
    std::vector<std::uint32_t> column; // per node: sections between the source and the node
    // The ends take rows 0, 1, 2 ... in depth-first order, the sections leaving a node taken
    // in their input order; a node sits on the row of its first end, so that a node's first
    // branch goes on straight and the others hang below it. The subtrees of two nodes of one
    // column take rows apart, so that no two nodes meet and no two sections cross.
    std::vector<std::uint32_t> row;
    std::uint32_t columnCount = 0; // the deepest node's column + 1
    std::uint32_t rowCount = 0;    // the number of ends
};

// The layout of one tree, drawn from its source.
SchemeLayout layoutScheme(NetworkTree tree);

// The layout of `sections` drawn from the node `source` (empty: the one node no section
// feeds), or nothing when they are not one tree from it (see `treeOf`).
std::optional<SchemeLayout> layoutScheme(std::span<const NetworkSection> sections, std::string_view source);

} // namespace gasline::network
