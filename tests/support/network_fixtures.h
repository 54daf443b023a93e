#pragma once

// What the tests of networks build their networks from: a few rows of the real catalogues and
// sections made in one line.

#include "network/network.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace gasline::testing {

// A few rows of the real catalogues: enough sizes to choose from, few enough to follow.
inline const Catalogue& smallCatalogue() {
    static const Catalogue catalogue({
        {"steel", "57x3.0", 57, 3, 51, "ГОСТ 10704-91"},
        {"steel", "76x3.0", 76, 3, 70, "ГОСТ 10704-91"},
        {"steel", "89x3.0", 89, 3, 83, "ГОСТ 10704-91"},
        {"steel", "108x4.0", 108, 4, 100, "ГОСТ 10704-91"},
        {"steel", "133x4.0", 133, 4, 125, "ГОСТ 10704-91"},
        {"pe-sdr11", "63x5.8", 63, 5.8, 51.4, "ГОСТ Р 50838-2009"},
        {"pe-sdr11", "110x10.0", 110, 10, 90, "ГОСТ Р 50838-2009"},
    });
    return catalogue;
}

inline network::NetworkSection sectionOf(std::string id, std::string from, std::string to, double length,
                                         double load, double pathLoad = 0, double rise = 0) {
    network::NetworkSection section;
    section.id = std::move(id);
    section.from = std::move(from);
    section.to = std::move(to);
    section.length = length;
    section.load = load;
    section.pathLoad = pathLoad;
    section.rise = rise;
    return section;
}

// The result of a network that must compute; each fault a failure of the test otherwise.
inline network::NetworkResult computedNetwork(const std::vector<network::NetworkSection>& sections,
                                              const network::NetworkSettings& settings = {},
                                              const Catalogue& catalogue = smallCatalogue(),
                                              const network::ConsumerLoads& loads = {}) {
    auto outcome = network::computeNetwork(sections, settings, catalogue, loads);
    if (!outcome.ok()) {
        for (const Fault& error : outcome.faults()) {
            ADD_FAILURE() << "line " << error.line << ": " << error.message;
        }
        return {};
    }
    return std::move(outcome).value();
}

} // namespace gasline::testing
