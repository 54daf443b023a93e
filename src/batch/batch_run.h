#pragma once

#include "batch/check_cells.h"
#include "batch/options.h"
#include "batch/progress_bar.h"
#include "batch/result_columns.h"
#include "shared/file_identity.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace gasline::batch {

// Exit statuses of the tool.
enum ExitStatus : int {
    kEveryRowComputed = 0,
    kSomeRowFailed = 1,
    kUsageError = 2, // also an unreadable file or an unknown column
};

// What the tool meets outside itself; main() hands in the process's own, tests their fakes.
struct Environment {
    std::istream& standardInput;
    std::ostream& standardOutput;
    std::ostream& standardError;
    bool standardErrorIsTerminal = false;
    // The size of standard input when it is a file (redirected with "<"), 0 when unknown.
    std::uint64_t standardInputSize = 0;
    ProgressBar::Clock clock;
    // The computed columns, made once per run, with the check when --check was given.
    std::function<std::unique_ptr<ResultColumns>(const CheckOptions& check)> makeColumns;
    // The file standard input reads, when it is one: an output file must not be it.
    std::optional<FileIdentity> standardInputFile = std::nullopt;
};

// Runs the tool with the arguments after the program name and returns its exit status.
int runCommandLine(const std::vector<std::string>& arguments, Environment& environment);

// Computes every section of the table on `input` in `format` to `output`; messages about
// the whole run go to `errors`. A write that fails stops the run; the caller, who knows
// where `output` goes, finds it in the stream's state and reports it.
int runTable(std::istream& input, std::ostream& output, std::ostream& errors, Format format,
             ResultColumns& columns, ProgressBar& progress);

} // namespace gasline::batch
