#include "network_files/network_document.h"

namespace gasline::network {

void NetworkDocument::reset(Project project) {
    ownCatalogue_ = project.catalogue;
    project_ = std::move(project);
    path_.clear();
    settingsChanged_ = false;
    sectionsAsSaved_ = true;
    result_.reset();
    catalogue_.reset();
    consumersSource_.clear();
}

Checked<Done> NetworkDocument::open(const std::string& utf8Path) {
    auto read = readProjectFile(utf8Path);
    if (!read.ok()) {
        return read.faults();
    }
    std::string path = utf8Path; // it may be path_ itself, which reset() clears
    reset(std::move(read).value());
    path_ = std::move(path);
    return Done{};
}

Checked<Done> NetworkDocument::saveAs(const std::string& utf8Path) {
    // The nodes the sections no longer name are not the network's any more.
    project_.nodes = nodesOf(project_.sections);
    if (Checked<Done> saved = saveProjectFile(utf8Path, project_); !saved.ok()) {
        return saved;
    }
    path_ = utf8Path;
    settingsChanged_ = false;
    sectionsAsSaved_ = true;
    return Done{};
}

void NetworkDocument::setSettings(const NetworkSettings& settings) {
    project_.settings = settings;
    settingsChanged_ = true;
    edited();
}

void NetworkDocument::setSections(std::vector<NetworkSection> sections) {
    project_.sections = std::move(sections);
    sectionsAsSaved_ = false;
    edited();
}

void NetworkDocument::setConsumers(std::vector<Consumer> consumers) {
    project_.consumers = std::move(consumers);
    settingsChanged_ = true;
    edited();
}

void NetworkDocument::setSimultaneityTable(std::optional<OwnTable> table) {
    project_.simultaneity = std::move(table);
    settingsChanged_ = true;
    edited();
}

void NetworkDocument::setHourlyMaximumTable(std::optional<OwnTable> table) {
    project_.hourlyMaximum = std::move(table);
    settingsChanged_ = true;
    edited();
}

void NetworkDocument::setSectionsAsSaved(bool asSaved) {
    sectionsAsSaved_ = asSaved;
}

void NetworkDocument::adoptShownSettings(const NetworkSettings& settings) {
    project_.settings = settings;
    result_.reset();
}

void NetworkDocument::numberSectionsInOrder() {
    for (std::size_t i = 0; i < project_.sections.size(); ++i) {
        project_.sections[i].line = i + 1;
    }
}

void NetworkDocument::setOwnCatalogue(OwnCatalogue catalogue) {
    ownCatalogue_ = std::move(catalogue);
    useOwnCatalogue(true);
}

void NetworkDocument::useOwnCatalogue(bool use) {
    project_.catalogue = use ? ownCatalogue_ : std::nullopt;
    settingsChanged_ = true;
    edited();
}

std::string NetworkDocument::catalogueName(const std::string& builtInName) const {
    return project_.catalogue ? project_.catalogue->name : builtInName;
}

Checked<Done> NetworkDocument::calculate() {
    result_.reset();
    auto catalogue = catalogueOf(project_);
    if (!catalogue.ok()) {
        return catalogue.faults();
    }
    auto tables = loadTablesOf(project_);
    if (!tables.ok()) {
        return tables.faults();
    }
    catalogue_ = std::move(catalogue).value();
    loadTables_ = std::move(tables).value();
    auto computed =
        computeNetwork(project_.sections, project_.settings, *catalogue_,
                       {.consumers = project_.consumers, .tables = &loadTables_, .source = consumersSource_});
    if (!computed.ok()) {
        return computed.faults();
    }
    result_ = std::move(computed).value();
    return Done{};
}

void NetworkDocument::edited() {
    result_.reset();
}

} // namespace gasline::network
