#pragma once

// A command of gasline-cli run in the test's process, its standard streams strings.

#include "batch/batch_run.h"
#include "batch/section_columns.h"

#include <sstream>
#include <string>
#include <vector>

namespace gasline::testing {

struct ToolRun {
    int status;
    std::string output;
    std::string errors;
};

// A command of the tool: the table command takes the whole environment, the others its
// common part.
template <class Environment>
using Command = int (*)(const std::vector<std::string>& arguments, Environment& environment);

// `standardInputFile` stands for the file standard input is redirected from.
template <class Environment>
ToolRun runTool(Command<Environment> command, const std::vector<std::string>& arguments,
                const std::string& standardInput = "",
                std::optional<FileIdentity> standardInputFile = std::nullopt) {
    std::istringstream in(standardInput);
    std::ostringstream out;
    std::ostringstream err;
    batch::Environment environment{
        {in, out, err, false, 0, [] { return std::chrono::steady_clock::time_point{}; }, standardInputFile},
        [](const batch::CheckOptions& check) { return std::make_unique<batch::SectionColumns>(check); }};
    const int status = command(arguments, environment);
    return {status, out.str(), err.str()};
}

} // namespace gasline::testing
