#pragma once

// Where the nodes of a network's scheme go: the tree drawn from its source rightward, a
// column per section from the source and a row per end. GUI-free, so that a scheme on screen
// and one in a note are laid out alike; loops only, so that a chain of 100 000 sections or a
// source feeding 100 000 consumers lays out in linear time.

#include "network/network.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

struct SchemeLayout {
    // Per node, in the order the sections first name them.
    std::vector<std::string> nodeNames;
    std::vector<std::uint32_t> column; // sections between the source and the node
    // The ends take rows 0, 1, 2 ... in depth-first order, the sections leaving a node taken
    // in their input order; a node sits on the row of its first end, so that a node's first
    // branch goes on straight and the others hang below it. The subtrees of two nodes of one
    // column take rows apart, so that no two nodes meet and no two sections cross.
    std::vector<std::uint32_t> row;
    // Per section, in input order: its nodes.
    std::vector<std::uint32_t> from;
    std::vector<std::uint32_t> to;
    std::uint32_t source = 0;
    std::uint32_t columnCount = 0; // the deepest node's column + 1
    std::uint32_t rowCount = 0;    // the number of ends
};

// The layout of `sections` drawn from the node `source` (empty: the one node no section
// feeds), or nothing when they are not one tree from it: a node fed twice, a second source,
// a section not connected to the source, or no sections at all.
std::optional<SchemeLayout> layoutScheme(std::span<const NetworkSection> sections, std::string_view source);

} // namespace gasline::network
