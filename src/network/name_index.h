#pragma once

// Names compared by hash in one flat table: a large network's input spreads over tens of
// megabytes, and a lookup that reads it at random costs more than the calculation.

#include "network/network_tree.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace gasline::network {

// A name as the index compares it: its hash and, for the usual short name, its characters
// themselves.
struct KeyedName {
    std::uint64_t hash = 0;
    Index position = 0; // among the names given, in their order
    std::uint32_t size = 0;
    std::array<char, 16> head{}; // the first characters; zeros past the end of a shorter name
};

KeyedName keyed(std::string_view name, std::size_t position);

// Per name, the position where it was first seen: open addressing over one flat array of
// slots, each holding where its key is, the low bits of the hash picking the slot, at most half
// the slots full so that a lookup rarely probes past its first. `keys`: one per name, in the
// order given; `nameAt(position)` gives the name a key was made of, read only for the
// characters of a long name past its head.
template <class NameAt>
std::vector<Index> firstSightings(const std::vector<KeyedName>& keys, const NameAt& nameAt) {
    const auto same = [&](const KeyedName& a, const KeyedName& b) {
        return a.hash == b.hash && a.size == b.size && a.head == b.head &&
               (a.size <= a.head.size() || nameAt(a.position) == nameAt(b.position));
    };
    std::vector<Index> first(keys.size());
    std::vector<Index> slots(std::bit_ceil(2 * keys.size() + 1), kNone);
    const std::size_t mask = slots.size() - 1;
    for (const KeyedName& key : keys) {
        std::size_t at = key.hash & mask;
        while (slots[at] != kNone && !same(keys[slots[at]], key)) {
            at = (at + 1) & mask;
        }
        if (slots[at] == kNone) {
            slots[at] = key.position;
        }
        first[key.position] = slots[at];
    }
    return first;
}

} // namespace gasline::network
