#pragma once

// Project files (.gasline): a network's settings, its sections, the names of its nodes, the
// consumers at them with the tables of coefficients they need, and a design office's own
// catalogue when it uses one, as JSON in UTF-8 with a format version
// (docs/project-file.md).

#include "network/network.h"
#include "shared/fault.h"

#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

// 2: a section's part and laying, the code's allowances of internal pipes; the service
// budget, the steel's condition and the smallest sizes in the settings.
// 3: the consumers at the nodes and the tables of coefficients their flows are worked out
// by; whether distribution sections take dwellings by simultaneity, and the residents
// supplied, in the settings.
inline constexpr int kProjectFormatVersion = 3;
inline constexpr std::string_view kProjectFormat = "gasline-project";

// A design office's own table carried in the project: a catalogue, or a table of coefficients.
struct OwnTable {
    std::string name; // the file it was read from, as the user knows it
    std::string csv;  // its text, in the columns of its kind of file
    bool operator==(const OwnTable&) const = default;
};
using OwnCatalogue = OwnTable;

struct Project {
    NetworkSettings settings;
    std::optional<OwnCatalogue> catalogue; // empty: the built-in catalogues
    std::vector<std::string> nodes;        // every node, in the order the sections first name them
    std::vector<NetworkSection> sections;
    std::vector<Consumer> consumers;
    // The coefficients consumers' flows are worked out by; the program has none of its own.
    std::optional<OwnTable> simultaneity;
    std::optional<OwnTable> hourlyMaximum;
};

// The nodes `sections` name, in the order they first name them.
std::vector<std::string> nodesOf(const std::vector<NetworkSection>& sections);

// Whether two projects hold the same network: settings, catalogue, nodes, sections, consumers
// and tables alike,
// every figure to the bit (where a section stands in its file is no part of it).
bool sameProject(const Project& a, const Project& b);

std::string projectText(const Project& project);
// The project of `text`, or why it is not one (in Russian, with the line where there is one).
Checked<Project> readProject(std::string_view text);
// Whether `firstBytes` begin like a project file rather than a table.
bool looksLikeProject(std::string_view firstBytes);

// The same for files; a file is replaced whole, never left half-written. A fault names the
// file and holds those of its lines.
Checked<Project> readProjectFile(const std::string& utf8Path);
// Done when every figure of `project` is a finite number; else the first that is not, in words.
Checked<Done> finiteFigures(const Project& project);
// Writes the file, or says why it could not; a project with a figure that is not a finite
// number is refused, the file left as it was.
Checked<Done> saveProjectFile(const std::string& utf8Path, const Project& project);

// One's own catalogue file for a project, named by its file name, its rows checked; or why
// it cannot be one, naming the file.
Checked<OwnCatalogue> readOwnCatalogue(const std::string& utf8Path);

// One's own table of coefficients of simultaneity, or of the hourly maximum, for a project,
// named by its file name, its rows checked; or why it cannot be one, naming the file.
Checked<OwnTable> readOwnSimultaneityTable(const std::string& utf8Path);
Checked<OwnTable> readOwnHourlyMaximumTable(const std::string& utf8Path);

// The tables a project's consumers are worked out by (a table it has not: empty), or why one
// is broken, as one fault naming it.
Checked<LoadTables> loadTablesOf(const Project& project);

// The catalogue a project computes with: the built-in one, or its own (or why that is broken,
// as one fault naming it: the lines are the catalogue's, not the project's).
Checked<Catalogue> catalogueOf(const Project& project);

} // namespace gasline::network
