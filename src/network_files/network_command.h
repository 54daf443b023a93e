#pragma once

#include "tables/command_environment.h"

#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

// gasline-cli network [options] [INPUT|-]: a network from a table of sections or a project
// file, sized and computed. Exit status 0 when every end is within the allowable loss and
// every velocity within its limit, 1 when computed with some section not ok, 2 when the
// input is not a network, cannot be read, or the command is misused.
inline constexpr std::string_view kNetworkCommand = "network";

// Runs the command with the arguments after its name.
int runNetworkCommand(const std::vector<std::string>& arguments, tables::CommandEnvironment& environment);

} // namespace gasline::network
