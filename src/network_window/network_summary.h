#pragma once

// The line under a computed network: how many sections and ends, the worst end and the
// longest way from the source.

#include "network/network.h"

#include <span>
#include <string>

namespace gasline::network {

// "участков: 5; концов сети: 3, …; самый длинный путь от источника: 450 м".
std::string summaryLine(std::span<const NetworkSection> sections, const NetworkResult& result,
                        const NetworkSettings& settings);

} // namespace gasline::network
