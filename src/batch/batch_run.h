#pragma once

#include "batch/check_cells.h"
#include "batch/options.h"
#include "batch/result_columns.h"
#include "tables/command_environment.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace gasline::batch {

// The table command's environment: the process's, and the computed columns, made once per
// run, with the check when --check was given.
struct Environment : tables::CommandEnvironment {
    std::function<std::unique_ptr<ResultColumns>(const CheckOptions& check)> makeColumns;
};

// Runs the tool with the arguments after the program name and returns its exit status.
int runCommandLine(const std::vector<std::string>& arguments, Environment& environment);

// Computes every section of the table on `input` in `format` to `output`; messages about
// the whole run go to `errors`. A write that fails stops the run; the caller, who knows
// where `output` goes, finds it in the stream's state and reports it.
int runTable(std::istream& input, std::ostream& output, std::ostream& errors, tables::Format format,
             ResultColumns& columns, tables::ProgressBar& progress);

} // namespace gasline::batch
