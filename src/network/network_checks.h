#pragma once

// The checks of a network's input, each fault with its line and its message: the settings,
// every section on its own, the names, and whether the sections form one tree from one source.

#include "network/name_index.h"
#include "network/network_input.h"
#include "network/network_tree.h"
#include "network/section_sizing.h"
#include "shared/fault.h"

#include <span>
#include <vector>

namespace gasline::network {

struct Prepared {
    std::vector<PreparedSection> sections;
    std::vector<KeyedName> ids;
};

// The one pass over the input: every fault of a section on its own, and what the rest needs.
Prepared prepare(std::span<const NetworkSection> sections, const NetworkSettings& settings,
                 const Catalogue& catalogue, std::vector<Fault>& errors);

// Every id given once.
void checkIds(std::span<const NetworkSection> sections, std::vector<KeyedName> ids,
              std::vector<Fault>& errors);

// Along every path from the source, no distribution section after a service one.
void checkParts(std::span<const NetworkSection> sections, const NetworkTree& tree,
                std::vector<Fault>& errors);

// Every node but the source fed by exactly one section.
void checkFeeding(std::span<const NetworkSection> sections, const NetworkTree& tree,
                  std::vector<Fault>& errors);

// The one node no section feeds, or the one the settings name; kNone with the errors why not.
Index sourceOf(std::span<const NetworkSection> sections, const NetworkTree& tree,
               const NetworkSettings& settings, std::vector<Fault>& errors);

// Every section reached from the source of `tree`, which is ordered from it.
void checkConnected(std::span<const NetworkSection> sections, const NetworkTree& tree,
                    std::vector<Fault>& errors);

} // namespace gasline::network
