#include "network_files/project_file.h"

#include "batch/catalogue_file.h"
#include "batch/row_writer.h"
#include "network_files/json_object_writer.h"
#include "network_files/json_reader.h"
#include "report/file_replacement.h"
#include "shared/utf8_path.h"
#include "shared/whole_file.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_set>

namespace gasline::network {
namespace {

using batch::appendJsonNumber;
using batch::appendJsonString;

constexpr std::string_view kLow = "low";
constexpr std::string_view kMediumHigh = "medium-high";

void appendSection(std::string& out, const NetworkSection& section) {
    // One line per section, so that a project reads like its table and diffs line by line.
    JsonObjectWriter object(out, std::nullopt);
    object.text("section", section.id);
    object.text("from", section.from);
    object.text("to", section.to);
    object.number("length", section.length);
    object.number("load", section.load);
    object.number("path_load", section.pathLoad);
    object.text("material", section.material);
    object.text("size", section.size);
    object.number("allowance", section.allowance);
    object.number("rise", section.rise);
    object.close();
}

// Reads the members of one object by name; an unknown member is passed over, so that a
// file of the same version with a member added by hand still opens.
class ProjectReader {
public:
    explicit ProjectReader(std::string_view text) : json_(text) {}

    std::variant<Project, std::string> read() {
        Project project;
        bool sawFormat = false;
        std::optional<double> version;
        std::string key;
        if (json_.beginObject()) {
            while (json_.nextMember(key)) {
                if (key == "format") {
                    std::string format;
                    if (json_.readString(format) && format != kProjectFormat) {
                        json_.fail("это не проект gasline (format «" + format + "»)");
                    }
                    sawFormat = true;
                } else if (key == "version") {
                    double number = 0;
                    if (json_.readNumber(number)) {
                        version = number;
                        if (number > kProjectFormatVersion) {
                            return "проект записан более новой версией программы (формат " +
                                   numberText(number) + "), эта версия читает формат до " +
                                   std::to_string(kProjectFormatVersion) + "; обновите программу";
                        }
                    }
                } else if (key == "settings") {
                    readSettings(project.settings);
                } else if (key == "catalogue") {
                    readCatalogue(project);
                } else if (key == "nodes") {
                    readNodes(project.nodes);
                } else if (key == "sections") {
                    readSections(project.sections);
                } else {
                    json_.skipValue();
                }
            }
        }
        json_.finish();
        if (json_.failed()) {
            return json_.fault();
        }
        if (!sawFormat || !version) {
            return std::string("это не проект gasline: нет полей format и version");
        }
        for (const std::string& node : nodesOf(project.sections)) {
            if (std::find(project.nodes.begin(), project.nodes.end(), node) == project.nodes.end()) {
                project.nodes.push_back(node);
            }
        }
        return project;
    }

private:
    static std::string numberText(double number) {
        std::string text;
        appendJsonNumber(text, number);
        return text;
    }

    void readText(std::string& value) {
        if (json_.peek() == JsonReader::Kind::Null) {
            json_.readNull();
            value.clear();
        } else {
            json_.readString(value);
        }
    }

    void readOptional(std::optional<double>& value) {
        if (json_.peek() == JsonReader::Kind::Null) {
            json_.readNull();
            value.reset();
        } else {
            double number = 0;
            if (json_.readNumber(number)) {
                value = number;
            }
        }
    }

    void readSettings(NetworkSettings& settings) {
        std::string key;
        if (!json_.beginObject()) {
            return;
        }
        while (json_.nextMember(key)) {
            if (key == "pressure") {
                std::string pressure;
                if (json_.readString(pressure)) {
                    if (pressure == kLow) {
                        settings.pressureClass = NetworkPressure::Low;
                    } else if (pressure == kMediumHigh) {
                        settings.pressureClass = NetworkPressure::MediumHigh;
                    } else {
                        json_.fail("давление «" + pressure + "»: ожидается low или medium-high");
                    }
                }
            } else if (key == "allowable_loss") {
                readOptional(settings.allowableLoss);
            } else if (key == "source_pressure") {
                readOptional(settings.sourcePressure);
            } else if (key == "density") {
                json_.readNumber(settings.density);
            } else if (key == "viscosity") {
                json_.readNumber(settings.viscosity);
            } else if (key == "path_factor") {
                json_.readNumber(settings.pathFactor);
            } else if (key == "allowance") {
                json_.readNumber(settings.allowance);
            } else if (key == "material") {
                json_.readString(settings.material);
            } else if (key == "source") {
                readText(settings.source);
            } else {
                json_.skipValue();
            }
        }
    }

    void readCatalogue(Project& project) {
        if (json_.peek() == JsonReader::Kind::Null) {
            json_.readNull();
            return;
        }
        OwnCatalogue catalogue;
        std::string key;
        if (!json_.beginObject()) {
            return;
        }
        while (json_.nextMember(key)) {
            if (key == "name") {
                json_.readString(catalogue.name);
            } else if (key == "csv") {
                json_.readString(catalogue.csv);
            } else {
                json_.skipValue();
            }
        }
        project.catalogue = std::move(catalogue);
    }

    void readNodes(std::vector<std::string>& nodes) {
        std::string key;
        if (!json_.beginArray()) {
            return;
        }
        while (json_.nextItem()) {
            std::string name;
            if (!json_.beginObject()) {
                return;
            }
            while (json_.nextMember(key)) {
                if (key == "name") {
                    json_.readString(name);
                } else {
                    json_.skipValue();
                }
            }
            nodes.push_back(std::move(name));
        }
    }

    void readSections(std::vector<NetworkSection>& sections) {
        std::string key;
        if (!json_.beginArray()) {
            return;
        }
        while (json_.nextItem()) {
            NetworkSection section;
            json_.peek(); // to the section itself, past the blanks before it
            section.line = json_.line();
            if (!json_.beginObject()) {
                return;
            }
            while (json_.nextMember(key)) {
                if (key == "section") {
                    json_.readString(section.id);
                } else if (key == "from") {
                    json_.readString(section.from);
                } else if (key == "to") {
                    json_.readString(section.to);
                } else if (key == "length") {
                    json_.readNumber(section.length);
                } else if (key == "load") {
                    json_.readNumber(section.load);
                } else if (key == "path_load") {
                    json_.readNumber(section.pathLoad);
                } else if (key == "material") {
                    readText(section.material);
                } else if (key == "size") {
                    readText(section.size);
                } else if (key == "allowance") {
                    readOptional(section.allowance);
                } else if (key == "rise") {
                    json_.readNumber(section.rise);
                } else {
                    json_.skipValue();
                }
            }
            sections.push_back(std::move(section));
        }
    }

    JsonReader json_;
};

} // namespace

std::vector<std::string> nodesOf(const std::vector<NetworkSection>& sections) {
    std::vector<std::string> nodes;
    std::unordered_set<std::string_view> seen;
    for (const NetworkSection& section : sections) {
        for (const std::string* node : {&section.from, &section.to}) {
            if (seen.insert(*node).second) {
                nodes.push_back(*node);
            }
        }
    }
    return nodes;
}

std::string projectText(const Project& project) {
    std::string out;
    JsonObjectWriter file(out, "");
    file.text("format", kProjectFormat);
    file.number("version", kProjectFormatVersion);

    const NetworkSettings& settings = project.settings;
    JsonObjectWriter written(file.key("settings"), "  ");
    written.text("pressure", settings.pressureClass == NetworkPressure::Low ? kLow : kMediumHigh);
    written.number("allowable_loss", settings.allowableLoss);
    written.number("source_pressure", settings.sourcePressure);
    written.number("density", settings.density);
    written.number("viscosity", settings.viscosity);
    written.number("path_factor", settings.pathFactor);
    written.text("material", settings.material);
    written.number("allowance", settings.allowance);
    written.text("source", settings.source);
    written.close();

    if (project.catalogue) {
        JsonObjectWriter catalogue(file.key("catalogue"), "  ");
        catalogue.text("name", project.catalogue->name);
        catalogue.text("csv", project.catalogue->csv);
        catalogue.close();
    }

    std::string& nodes = file.key("nodes");
    nodes += '[';
    for (std::size_t i = 0; i < project.nodes.size(); ++i) {
        nodes += i == 0 ? "\n    {\"name\": " : ",\n    {\"name\": ";
        appendJsonString(nodes, project.nodes[i]);
        nodes += '}';
    }
    nodes += project.nodes.empty() ? "]" : "\n  ]";

    std::string& sections = file.key("sections");
    sections += '[';
    for (std::size_t i = 0; i < project.sections.size(); ++i) {
        sections += i == 0 ? "\n    " : ",\n    ";
        appendSection(sections, project.sections[i]);
    }
    sections += project.sections.empty() ? "]" : "\n  ]";
    file.close();
    out += '\n';
    return out;
}

std::variant<Project, std::string> readProject(std::string_view text) {
    return ProjectReader(text).read();
}

bool looksLikeProject(std::string_view firstBytes) {
    if (firstBytes.substr(0, 3) == "\xEF\xBB\xBF") {
        firstBytes.remove_prefix(3);
    }
    const auto first = firstBytes.find_first_not_of(" \t\r\n");
    return first != std::string_view::npos && firstBytes[first] == '{';
}

std::variant<Project, std::string> readProjectFile(const std::string& utf8Path) {
    const std::optional<std::string> text = wholeFileText(utf8Path);
    if (!text) {
        return utf8Path + ": не удалось открыть проект";
    }
    auto project = readProject(*text);
    if (auto* error = std::get_if<std::string>(&project)) {
        *error = utf8Path + ": " + *error;
    }
    return project;
}

std::string nonFiniteFigure(const Project& project) {
    const auto finite = [](const std::optional<double>& value) { return !value || std::isfinite(*value); };
    const NetworkSettings& s = project.settings;
    const std::pair<std::string_view, std::optional<double>> settings[] = {
        {"allowable_loss", s.allowableLoss},
        {"source_pressure", s.sourcePressure},
        {"density", s.density},
        {"viscosity", s.viscosity},
        {"path_factor", s.pathFactor},
        {"allowance", s.allowance}};
    for (const auto& [name, value] : settings) {
        if (!finite(value)) {
            return "параметр " + std::string(name) + " не число";
        }
    }
    for (const NetworkSection& section : project.sections) {
        const std::pair<std::string_view, std::optional<double>> figures[] = {
            {"length", section.length},
            {"load", section.load},
            {"path_load", section.pathLoad},
            {"allowance", section.allowance},
            {"rise", section.rise}};
        for (const auto& [name, value] : figures) {
            if (!finite(value)) {
                return "у участка «" + section.id + "» " + std::string(name) + " не число";
            }
        }
    }
    return {};
}

std::string saveProjectFile(const std::string& utf8Path, const Project& project) {
    // A figure that is not a number would make a file no reader opens, in place of a good one.
    if (const std::string fault = nonFiniteFigure(project); !fault.empty()) {
        return utf8Path + ": проект не сохранен: " + fault;
    }
    if (const std::error_code error = replaceFile(pathFromUtf8(utf8Path), projectText(project))) {
        return utf8Path + ": не удалось сохранить проект: " + saveFailureReason(error);
    }
    return {};
}

std::variant<OwnCatalogue, std::string> readOwnCatalogue(const std::string& utf8Path) {
    std::optional<std::string> text = wholeFileText(utf8Path);
    if (!text) {
        return utf8Path + ": не удалось открыть каталог";
    }
    std::istringstream csv(*text);
    if (const auto read = batch::readCatalogue(csv); std::holds_alternative<std::string>(read)) {
        return utf8Path + ": " + std::get<std::string>(read);
    }
    return OwnCatalogue{utf8FromPath(pathFromUtf8(utf8Path).filename()), std::move(*text)};
}

std::variant<Catalogue, std::string> catalogueOf(const Project& project) {
    if (!project.catalogue) {
        return batch::builtInCatalogue();
    }
    std::istringstream csv(project.catalogue->csv);
    auto catalogue = batch::readCatalogue(csv);
    if (auto* error = std::get_if<std::string>(&catalogue)) {
        *error = "каталог проекта «" + project.catalogue->name + "»: " + *error;
    }
    return catalogue;
}

} // namespace gasline::network
