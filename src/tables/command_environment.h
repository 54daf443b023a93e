#pragma once

#include "shared/file_identity.h"
#include "tables/progress_bar.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>

namespace gasline::tables {

// Exit statuses of the command-line tool's commands.
enum ExitStatus : int {
    kEveryRowComputed = 0,
    kSomeRowFailed = 1,
    kUsageError = 2, // also an unreadable file or an unknown column
};

// What a command meets outside itself; main() hands in the process's own, tests their fakes.
struct CommandEnvironment {
    std::istream& standardInput;
    std::ostream& standardOutput;
    std::ostream& standardError;
    bool standardErrorIsTerminal = false;
    // The size of standard input when it is a file (redirected with "<"), 0 when unknown.
    std::uint64_t standardInputSize = 0;
    ProgressBar::Clock clock;
    // The file standard input reads, when it is one: an output file must not be it.
    std::optional<FileIdentity> standardInputFile = std::nullopt;
};

} // namespace gasline::tables
