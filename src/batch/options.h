#pragma once

#include "tables/row_writer.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gasline::batch {

struct Options {
    tables::Format format = tables::Format::Csv;
    bool check = false; // the check's columns after the page's
    std::string output; // empty: standard output
    std::string input;  // empty or "-": standard input
    // --sizes: the check's sizes, each a catalogue material or a catalogue file.
    std::vector<std::string> sizes;
    std::string catalogue; // --catalogue FILE: the catalogue in use; empty: the built-in one
};

// gasline-cli catalogue [--catalogue FILE] [MATERIAL]: the catalogue in use as CSV.
inline constexpr std::string_view kCatalogueCommand = "catalogue";
struct CatalogueRequest {
    std::string material;  // empty: every material
    std::string catalogue; // empty: the built-in one
};

struct HelpRequest {};

struct UsageError {
    std::string message; // in Russian
};

using ParsedArguments = std::variant<Options, HelpRequest, UsageError, CatalogueRequest>;

// The arguments after the program name: [--check [--sizes SIZES]...] [--catalogue FILE]
// [--format csv|json] [--output FILE] [INPUT|-], options also as --format=json and
// --output=FILE, "--" ending the options; or the catalogue command.
ParsedArguments parseArguments(const std::vector<std::string>& arguments);

// The text of --help, in Russian and then in English.
std::string_view helpText();

} // namespace gasline::batch
