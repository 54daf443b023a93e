#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gasline::batch {

enum class Format { Csv, Json };

struct Options {
    Format format = Format::Csv;
    bool check = false; // the check's columns after the page's
    std::string output; // empty: standard output
    std::string input;  // empty or "-": standard input
};

struct HelpRequest {};

struct UsageError {
    std::string message; // in Russian
};

using ParsedArguments = std::variant<Options, HelpRequest, UsageError>;

// The arguments after the program name: [--check] [--format csv|json] [--output FILE] [INPUT|-],
// options also as --format=json and --output=FILE, "--" ending the options.
ParsedArguments parseArguments(const std::vector<std::string>& arguments);

// The text of --help, in Russian and then in English.
std::string_view helpText();

} // namespace gasline::batch
