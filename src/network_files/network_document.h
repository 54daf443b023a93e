#pragma once

// One network as the engineer works on it, apart from any window: the project, the file it
// lives in, whether it changed since that file, the catalogue it is computed with and the
// result of its last calculation.

#include "network/network.h"
#include "network_files/project_file.h"
#include "shared/fault.h"

#include <optional>
#include <string>
#include <vector>

namespace gasline::network {

class NetworkDocument {
public:
    // A new project, in no file yet.
    NetworkDocument() = default;
    NetworkDocument(const NetworkDocument&) = delete;
    NetworkDocument& operator=(const NetworkDocument&) = delete;

    // The project, its own catalogue in `catalogue` only while it is the one in use.
    const Project& project() const { return project_; }
    // The file the project lives in; empty until it is saved or opened.
    const std::string& path() const { return path_; }
    // Whether the project differs from its file (or, new, from an empty project).
    bool isModified() const { return settingsChanged_ || !sectionsAsSaved_; }

    // Starts over with `project`, in no file and unmodified.
    void reset(Project project);
    // Replaces the project by the file's; a file that cannot be read leaves everything as it was.
    Checked<Done> open(const std::string& utf8Path);
    // Writes the project to `utf8Path`, the file it lives in from then on, and clears the
    // modified mark; a project with a figure that is not a number is refused.
    Checked<Done> saveAs(const std::string& utf8Path);

    // Each edit takes the result away and marks the project modified.
    void setSettings(const NetworkSettings& settings);
    void setSections(std::vector<NetworkSection> sections);
    void setConsumers(std::vector<Consumer> consumers);
    // The file the consumers came from when it is not the project's (a consumers' table given
    // beside it), for the faults a calculation finds in them; empty: the project's.
    void setConsumersSource(std::string source) { consumersSource_ = std::move(source); }
    // The project's own tables of coefficients (empty: none).
    void setSimultaneityTable(std::optional<OwnTable> table);
    void setHourlyMaximumTable(std::optional<OwnTable> table);
    // Whether the sections are those of the file again (an edit undone) or no longer (a save
    // undone past): the project is modified only by what differs from its file.
    void setSectionsAsSaved(bool asSaved);
    // The settings as a view shows them, taken without counting as an edit: its fields may
    // show fewer digits than a file holds, and the project must be what the engineer sees.
    void adoptShownSettings(const NetworkSettings& settings);
    // Numbers the sections 1, 2, … in their order, in place of the lines of the file they came
    // from, for a view that names them by its rows. Not an edit.
    void numberSectionsInOrder();
    // The project's own catalogue, to be used from now on.
    void setOwnCatalogue(OwnCatalogue catalogue);
    // Whether the own catalogue is in use or the built-in one; the own one stays known either way.
    void useOwnCatalogue(bool use);
    // The project's own catalogue, in use or not.
    const std::optional<OwnCatalogue>& ownCatalogue() const { return ownCatalogue_; }
    // The catalogue's name as notes and outputs give it: the own file's, or `builtInName`.
    std::string catalogueName(const std::string& builtInName) const;

    // Sizes and computes the network with the catalogue in use. A broken own catalogue is one
    // fault naming it; the network's faults are of the sections' lines.
    Checked<Done> calculate();
    // The result of the last calculation, if no edit came since.
    const std::optional<NetworkResult>& result() const { return result_; }
    // The tables the result's consumers were worked out by.
    const LoadTables& loadTables() const { return loadTables_; }

private:
    void edited();

    Project project_;
    std::string path_;
    std::optional<OwnCatalogue> ownCatalogue_;
    bool settingsChanged_ = false;
    bool sectionsAsSaved_ = true;
    std::optional<Catalogue> catalogue_; // what result_ was sized from: its rows are the result's pipes
    std::optional<NetworkResult> result_;
    LoadTables loadTables_; // what result_'s consumers were worked out by
    std::string consumersSource_;
};

} // namespace gasline::network
