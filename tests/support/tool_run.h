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

using Command = int (*)(const std::vector<std::string>& arguments, batch::Environment& environment);

// `standardInputFile` stands for the file standard input is redirected from.
inline ToolRun runTool(Command command, const std::vector<std::string>& arguments,
                       const std::string& standardInput = "",
                       std::optional<FileIdentity> standardInputFile = std::nullopt) {
    std::istringstream in(standardInput);
    std::ostringstream out;
    std::ostringstream err;
    batch::Environment environment{
        in,
        out,
        err,
        false,
        0,
        [] { return std::chrono::steady_clock::time_point{}; },
        [](const batch::CheckOptions& check) { return std::make_unique<batch::SectionColumns>(check); },
        standardInputFile};
    const int status = command(arguments, environment);
    return {status, out.str(), err.str()};
}

} // namespace gasline::testing
