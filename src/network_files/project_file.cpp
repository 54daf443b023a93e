#include "network_files/project_file.h"

#include "network_files/json_object_writer.h"
#include "network_files/json_reader.h"
#include "network_files/load_tables.h"
#include "report/file_replacement.h"
#include "shared/utf8_path.h"
#include "shared/whole_file.h"
#include "tables/catalogue_file.h"
#include "tables/line_reader.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"
#include "tables/row_writer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <sstream>
#include <unordered_set>

namespace gasline::network {
namespace {

using tables::appendJsonNumber;
using tables::appendJsonString;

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
    if (section.internalAllowance != InternalAllowance::None) {
        object.text("allowance", nameOf(kInternalAllowances, section.internalAllowance).key);
    } else {
        object.number("allowance", section.allowance);
    }
    object.number("rise", section.rise);
    object.text("part", nameOf(kSectionParts, section.part).key);
    object.text("laying", nameOf(kLayings, section.laying).key);
    object.close();
}

void appendConsumer(std::string& out, const Consumer& consumer) {
    // One line per consumer, as sections are.
    JsonObjectWriter object(out, std::nullopt);
    object.text("node", consumer.node);
    object.text("kind", nameOf(kConsumerKinds, consumer.kind).key);
    object.text("name", consumer.name);
    object.number("count", consumer.count);
    object.text("set", consumer.set);
    object.number("flow", consumer.flow);
    object.number("annual", consumer.annual);
    object.number("norm", consumer.norm);
    object.close();
}

void appendOwnTable(std::string& out, const OwnTable& table) {
    JsonObjectWriter object(out, "  ");
    object.text("name", table.name);
    object.text("csv", table.csv);
    object.close();
}

// A list of objects, one a line, each written by `append`.
template <class Item, class Append>
void appendList(std::string& out, const std::vector<Item>& items, const Append& append) {
    out += '[';
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += i == 0 ? "\n    " : ",\n    ";
        append(out, items[i]);
    }
    out += items.empty() ? "]" : "\n  ]";
}

// The members of one kind of object that this version knows. Each may be given once: of
// two "sections" a reader could only guess which the file means (they used to be joined).
class KnownMembers {
public:
    explicit KnownMembers(std::span<const std::string_view> names) : names_(names) {}

    // Whether `key` is one of them, given before in the same object.
    bool repeated(std::string_view key) {
        const auto at = std::find(names_.begin(), names_.end(), key);
        if (at == names_.end()) {
            return false;
        }
        const std::uint32_t bit = 1U << (at - names_.begin());
        const bool again = (seen_ & bit) != 0;
        seen_ |= bit;
        return again;
    }

private:
    std::span<const std::string_view> names_;
    std::uint32_t seen_ = 0;
};

constexpr std::array<std::string_view, 9> kTopMembers{
    "format",   "version",   "settings",           "catalogue",           "nodes",
    "sections", "consumers", "simultaneity_table", "hourly_maximum_table"};
constexpr std::array<std::string_view, 14> kSettingsMembers{"pressure",
                                                            "allowable_loss",
                                                            "source_pressure",
                                                            "density",
                                                            "viscosity",
                                                            "path_factor",
                                                            "material",
                                                            "allowance",
                                                            "source",
                                                            "service_allowable_loss",
                                                            "steel_condition",
                                                            "smallest_sizes",
                                                            "simultaneity_on_distribution",
                                                            "supplied_residents"};
constexpr std::array<std::string_view, 3> kSmallestSizeMembers{"material", "part", "size"};
constexpr std::array<std::string_view, 2> kOwnTableMembers{"name", "csv"};
constexpr std::array<std::string_view, 1> kNodeMembers{"name"};
constexpr std::array<std::string_view, 12> kSectionMembers{"section",   "from",      "to",       "length",
                                                           "load",      "path_load", "material", "size",
                                                           "allowance", "rise",      "part",     "laying"};
constexpr std::array<std::string_view, 8> kConsumerMembers{"node", "kind", "name",   "count",
                                                           "set",  "flow", "annual", "norm"};

// A project holds the same network a table does, so its names are held to the table's
// limit: no cell of a table can be longer than its line. A name of megabytes would
// otherwise be carried into every message, every output row and every save.
constexpr std::size_t kMaxNameBytes = tables::LineReader::kMaxLineBytes;
static_assert(kMaxNameBytes == 65536, "the message names the limit");

// What a file that is not UTF-8 text is, said plainly rather than as a stray byte where a
// brace belongs; nothing for UTF-8 text.
std::optional<Fault> encodingFault(std::string_view text) {
    constexpr std::string_view kUtf16 =
        "файл в кодировке UTF-16, а проект читается только в UTF-8; сохраните его в UTF-8";
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        return Fault{.line = 0, .message = std::string(kUtf16)};
    }
    if (text.starts_with("\xEF\xBB\xBF\xEF\xBB\xBF")) {
        return Fault{.line = 0,
                     .message = "знак порядка байтов (BOM) в начале файла записан дважды; уберите лишний"};
    }
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        const auto line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + nul, '\n')) + 1;
        return Fault{.line = line, .message = "нулевой байт: похоже, " + std::string(kUtf16)};
    }
    return std::nullopt;
}

// A fault of the input as a whole, not of one of its lines.
Fault wholeInputFault(std::string message) {
    return Fault{.line = 0, .message = std::move(message)};
}

// Reads the members of one object by name; an unknown member is passed over, so that a
// file of the same version with a member added by hand still opens.
class ProjectReader {
public:
    explicit ProjectReader(std::string_view text) : json_(text) {}

    Checked<Project> read() {
        if (const JsonReader::Kind top = json_.peek(); top != JsonReader::Kind::Object) {
            if (top == JsonReader::Kind::End) {
                return wholeInputFault("файл пуст: это не проект gasline");
            }
            return Fault{.line = json_.line(),
                         .message =
                             top == JsonReader::Kind::Array
                                 ? "это не проект gasline: файл начинается со списка [ … ], а проект — "
                                   "объект { … }"
                                 : "это не проект gasline: проект — объект { … }"};
        }
        Project project;
        bool sawFormat = false;
        std::optional<double> version;
        std::string key;
        KnownMembers members(kTopMembers);
        json_.beginObject();
        while (json_.nextMember(key) && once(members, key)) {
            if (key == "format") {
                std::string format;
                if (json_.readString(format) && format != kProjectFormat) {
                    json_.fail("это не проект gasline (format " + tables::quotedCell(format) + ")");
                }
                sawFormat = true;
            } else if (key == "version") {
                double number = 0;
                if (json_.readNumber(number)) {
                    version = number;
                    const bool whole = number >= 1 && number == std::floor(number);
                    if (whole && number > kProjectFormatVersion) {
                        return wholeInputFault("проект записан более новой версией программы (формат " +
                                               numberText(number) + "), эта версия читает формат до " +
                                               std::to_string(kProjectFormatVersion) +
                                               "; обновите программу");
                    }
                    if (!whole) {
                        json_.fail("версия формата " + numberText(number) +
                                   ": ожидается целое число от 1 до " +
                                   std::to_string(kProjectFormatVersion));
                    }
                }
            } else if (key == "settings") {
                readSettings(project.settings);
            } else if (key == "catalogue") {
                readCarriedTable(project.catalogue, "имя каталога");
            } else if (key == "nodes") {
                readNodes(project.nodes);
            } else if (key == "sections") {
                readSections(project.sections);
            } else if (key == "consumers") {
                readConsumers(project.consumers);
            } else if (key == "simultaneity_table") {
                readCarriedTable(project.simultaneity, "имя таблицы коэффициентов одновременности");
            } else if (key == "hourly_maximum_table") {
                readCarriedTable(project.hourlyMaximum, "имя таблицы коэффициентов часового максимума");
            } else {
                json_.skipValue();
            }
        }
        json_.finish();
        if (json_.failed()) {
            return json_.fault();
        }
        if (!sawFormat || !version) {
            return wholeInputFault("это не проект gasline: нет полей format и version");
        }
        // A project of the first format chose from every catalogue size, and keeps doing so.
        if (*version < 2 && !project.settings.smallestSizes) {
            project.settings.smallestSizes.emplace();
        }
        // Before the third format there were no consumers: what such a file has under their
        // names is a note added by hand, passed over as any unknown member is.
        if (*version < 3) {
            project.consumers.clear();
            project.simultaneity.reset();
            project.hourlyMaximum.reset();
            project.settings.simultaneityOnDistribution = false;
            project.settings.suppliedResidents.reset();
        }
        addUnlistedNodes(project);
        return project;
    }

private:
    static std::string numberText(double number) {
        std::string text;
        appendJsonNumber(text, number);
        return text;
    }

    // The nodes the sections name and the list leaves out, after the listed ones: one look-up
    // per name, so that 100 000 sections read in time linear in their number.
    static void addUnlistedNodes(Project& project) {
        std::vector<std::string> named = nodesOf(project.sections);
        // No reallocation below, so the views of the listed names stay valid.
        project.nodes.reserve(project.nodes.size() + named.size());
        const std::unordered_set<std::string_view> listed(project.nodes.begin(), project.nodes.end());
        for (std::string& node : named) {
            if (!listed.contains(node)) {
                project.nodes.push_back(std::move(node));
            }
        }
    }

    // Whether `key` is not a known member given twice; records the fault when it is.
    bool once(KnownMembers& members, const std::string& key) {
        if (members.repeated(key)) {
            json_.fail("поле " + tables::quotedCell(key) + " указано дважды");
            return false;
        }
        return true;
    }

    enum class Null { Refused, Empty };

    // A name, within the table's limit; `what` names it in the message. With Null::Empty a
    // null stands for the empty name.
    void readName(std::string& value, std::string_view what, Null null = Null::Refused) {
        if (null == Null::Empty && json_.peek() == JsonReader::Kind::Null) {
            json_.readNull();
            value.clear();
            return;
        }
        if (json_.readString(value) && value.size() > kMaxNameBytes) {
            json_.fail(std::string(what) + " длиннее " + std::to_string(kMaxNameBytes) +
                       " байт (предел ячейки таблицы)");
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

    // A value named by its key; `what` names it in the message.
    template <typename Value, std::size_t N>
    void readWords(Value& value, const ValueName<Value> (&names)[N], std::string_view what) {
        std::string key;
        if (!json_.readString(key)) {
            return;
        }
        if (const std::optional<Value> named = valueKeyed(names, key)) {
            value = *named;
        } else {
            json_.fail(std::string(what) + " " + tables::quotedCell(key) + ": ожидается " + keysOf(names));
        }
    }

    // A number, null, or the name of one of the code's allowances of internal pipes.
    void readAllowance(NetworkSection& section) {
        if (json_.peek() == JsonReader::Kind::String) {
            InternalAllowance allowance = InternalAllowance::None;
            readWords(allowance, kInternalAllowances, "надбавка участка");
            section.internalAllowance = allowance;
            section.allowance.reset();
        } else {
            readOptional(section.allowance);
        }
    }

    // null: the program's defaults; a list, perhaps empty: these sizes only.
    void readSmallestSizes(std::optional<std::vector<SmallestSize>>& sizes) {
        if (json_.peek() == JsonReader::Kind::Null) {
            json_.readNull();
            sizes.reset();
            return;
        }
        if (!json_.beginArray()) {
            return;
        }
        sizes.emplace();
        std::string key;
        while (json_.nextItem()) {
            SmallestSize smallest;
            if (!json_.beginObject()) {
                return;
            }
            KnownMembers members(kSmallestSizeMembers);
            while (json_.nextMember(key) && once(members, key)) {
                if (key == "material") {
                    readName(smallest.material, "материал наименьшего размера");
                } else if (key == "part") {
                    readWords(smallest.part, kSectionParts, "часть сети наименьшего размера");
                } else if (key == "size") {
                    readName(smallest.size, "наименьший размер");
                } else {
                    json_.skipValue();
                }
            }
            sizes->push_back(std::move(smallest));
        }
    }

    void readSettings(NetworkSettings& settings) {
        std::string key;
        if (!json_.beginObject()) {
            return;
        }
        KnownMembers members(kSettingsMembers);
        while (json_.nextMember(key) && once(members, key)) {
            if (key == "pressure") {
                std::string pressure;
                if (json_.readString(pressure)) {
                    if (const std::optional<NetworkPressure> named = pressureClassNamed(pressure)) {
                        settings.pressureClass = *named;
                    } else {
                        json_.fail("давление " + tables::quotedCell(pressure) +
                                   ": ожидается low или medium-high");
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
                readName(settings.material, "материал в настройках");
                // Refused here rather than when computed: the window would otherwise show a
                // project whose every section has no material it can offer.
                if (!json_.failed() && catalogueMaterialNamed(settings.material) == nullptr) {
                    json_.fail("неизвестный материал " + tables::quotedCell(settings.material) +
                               " в настройках; известны: " + catalogueMaterialNames());
                }
            } else if (key == "source") {
                readName(settings.source, "узел-источник в настройках", Null::Empty);
            } else if (key == "service_allowable_loss") {
                readOptional(settings.serviceAllowableLoss);
            } else if (key == "steel_condition") {
                readWords(settings.steelCondition, kSteelConditions, "состояние стальных труб");
            } else if (key == "smallest_sizes") {
                readSmallestSizes(settings.smallestSizes);
            } else if (key == "simultaneity_on_distribution") {
                json_.readBoolean(settings.simultaneityOnDistribution);
            } else if (key == "supplied_residents") {
                readOptional(settings.suppliedResidents);
            } else {
                json_.skipValue();
            }
        }
    }

    // A table of one's own, or null for none; `what` names its name in messages.
    void readCarriedTable(std::optional<OwnTable>& table, std::string_view what) {
        if (json_.peek() == JsonReader::Kind::Null) {
            json_.readNull();
            table.reset();
            return;
        }
        OwnTable own;
        std::string key;
        if (!json_.beginObject()) {
            return;
        }
        KnownMembers members(kOwnTableMembers);
        while (json_.nextMember(key) && once(members, key)) {
            if (key == "name") {
                readName(own.name, what);
            } else if (key == "csv") {
                json_.readString(own.csv);
            } else {
                json_.skipValue();
            }
        }
        table = std::move(own);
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
            KnownMembers members(kNodeMembers);
            while (json_.nextMember(key) && once(members, key)) {
                if (key == "name") {
                    readName(name, "имя узла");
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
            KnownMembers members(kSectionMembers);
            while (json_.nextMember(key) && once(members, key)) {
                if (key == "section") {
                    readName(section.id, "обозначение участка");
                } else if (key == "from") {
                    readName(section.from, "узел начала участка");
                } else if (key == "to") {
                    readName(section.to, "узел конца участка");
                } else if (key == "length") {
                    json_.readNumber(section.length);
                } else if (key == "load") {
                    json_.readNumber(section.load);
                } else if (key == "path_load") {
                    json_.readNumber(section.pathLoad);
                } else if (key == "material") {
                    readName(section.material, "материал участка", Null::Empty);
                } else if (key == "size") {
                    readName(section.size, "размер участка", Null::Empty);
                } else if (key == "allowance") {
                    readAllowance(section);
                } else if (key == "rise") {
                    json_.readNumber(section.rise);
                } else if (key == "part") {
                    readWords(section.part, kSectionParts, "часть сети участка");
                } else if (key == "laying") {
                    readWords(section.laying, kLayings, "прокладка участка");
                } else {
                    json_.skipValue();
                }
            }
            sections.push_back(std::move(section));
        }
    }

    void readConsumers(std::vector<Consumer>& consumers) {
        std::string key;
        if (!json_.beginArray()) {
            return;
        }
        while (json_.nextItem()) {
            Consumer consumer;
            json_.peek(); // to the consumer itself, past the blanks before it
            consumer.line = json_.line();
            if (!json_.beginObject()) {
                return;
            }
            KnownMembers members(kConsumerMembers);
            while (json_.nextMember(key) && once(members, key)) {
                if (key == "node") {
                    readName(consumer.node, "узел потребителя");
                } else if (key == "kind") {
                    readWords(consumer.kind, kConsumerKinds, "вид потребителя");
                } else if (key == "name") {
                    readName(consumer.name, "название потребителя", Null::Empty);
                } else if (key == "count") {
                    json_.readNumber(consumer.count);
                } else if (key == "set") {
                    readName(consumer.set, "набор потребителя", Null::Empty);
                } else if (key == "flow") {
                    readOptional(consumer.flow);
                } else if (key == "annual") {
                    readOptional(consumer.annual);
                } else if (key == "norm") {
                    readOptional(consumer.norm);
                } else {
                    json_.skipValue();
                }
            }
            consumers.push_back(std::move(consumer));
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

namespace {

bool sameSmallestSizes(const std::optional<std::vector<SmallestSize>>& a,
                       const std::optional<std::vector<SmallestSize>>& b) {
    const auto same = [](const SmallestSize& x, const SmallestSize& y) {
        return x.material == y.material && x.part == y.part && x.size == y.size;
    };
    return a.has_value() == b.has_value() &&
           (!a || std::equal(a->begin(), a->end(), b->begin(), b->end(), same));
}

} // namespace

bool sameProject(const Project& a, const Project& b) {
    // To the bit, so that -0 and 0 differ as their texts do.
    const auto same = [](double x, double y) {
        return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
    };
    const auto sameOptional = [&](const std::optional<double>& x, const std::optional<double>& y) {
        return x.has_value() == y.has_value() && (!x || same(*x, *y));
    };
    const auto sameSection = [&](const NetworkSection& x, const NetworkSection& y) {
        return x.id == y.id && x.from == y.from && x.to == y.to && same(x.length, y.length) &&
               same(x.load, y.load) && same(x.pathLoad, y.pathLoad) && x.material == y.material &&
               x.size == y.size && sameOptional(x.allowance, y.allowance) && same(x.rise, y.rise) &&
               x.part == y.part && x.laying == y.laying && x.internalAllowance == y.internalAllowance;
    };
    const auto sameConsumer = [&](const Consumer& x, const Consumer& y) {
        return x.node == y.node && x.kind == y.kind && x.name == y.name && same(x.count, y.count) &&
               x.set == y.set && sameOptional(x.flow, y.flow) && sameOptional(x.annual, y.annual) &&
               sameOptional(x.norm, y.norm);
    };
    const NetworkSettings& s = a.settings;
    const NetworkSettings& t = b.settings;
    return s.pressureClass == t.pressureClass && sameOptional(s.allowableLoss, t.allowableLoss) &&
           sameOptional(s.sourcePressure, t.sourcePressure) && same(s.density, t.density) &&
           same(s.viscosity, t.viscosity) && same(s.pathFactor, t.pathFactor) && s.material == t.material &&
           same(s.allowance, t.allowance) && s.source == t.source &&
           sameOptional(s.serviceAllowableLoss, t.serviceAllowableLoss) &&
           s.steelCondition == t.steelCondition && sameSmallestSizes(s.smallestSizes, t.smallestSizes) &&
           s.simultaneityOnDistribution == t.simultaneityOnDistribution &&
           sameOptional(s.suppliedResidents, t.suppliedResidents) && a.catalogue == b.catalogue &&
           a.nodes == b.nodes &&
           std::equal(a.sections.begin(), a.sections.end(), b.sections.begin(), b.sections.end(),
                      sameSection) &&
           std::equal(a.consumers.begin(), a.consumers.end(), b.consumers.begin(), b.consumers.end(),
                      sameConsumer) &&
           a.simultaneity == b.simultaneity && a.hourlyMaximum == b.hourlyMaximum;
}

std::string projectText(const Project& project) {
    std::string out;
    JsonObjectWriter file(out, "");
    file.text("format", kProjectFormat);
    file.number("version", kProjectFormatVersion);

    const NetworkSettings& settings = project.settings;
    JsonObjectWriter written(file.key("settings"), "  ");
    written.text("pressure", pressureClassName(settings.pressureClass));
    written.number("allowable_loss", settings.allowableLoss);
    written.number("source_pressure", settings.sourcePressure);
    written.number("density", settings.density);
    written.number("viscosity", settings.viscosity);
    written.number("path_factor", settings.pathFactor);
    written.text("material", settings.material);
    written.number("allowance", settings.allowance);
    written.text("source", settings.source);
    written.number("service_allowable_loss", settings.serviceAllowableLoss);
    written.text("steel_condition", nameOf(kSteelConditions, settings.steelCondition).key);
    std::string& smallest = written.key("smallest_sizes");
    if (!settings.smallestSizes) {
        smallest += "null";
    } else {
        smallest += '[';
        for (std::size_t i = 0; i < settings.smallestSizes->size(); ++i) {
            const SmallestSize& size = (*settings.smallestSizes)[i];
            smallest += i == 0 ? "\n      " : ",\n      ";
            JsonObjectWriter object(smallest, std::nullopt);
            object.text("material", size.material);
            object.text("part", nameOf(kSectionParts, size.part).key);
            object.text("size", size.size);
            object.close();
        }
        smallest += settings.smallestSizes->empty() ? "]" : "\n    ]";
    }
    written.boolean("simultaneity_on_distribution", settings.simultaneityOnDistribution);
    written.number("supplied_residents", settings.suppliedResidents);
    written.close();

    if (project.catalogue) {
        appendOwnTable(file.key("catalogue"), *project.catalogue);
    }

    std::string& nodes = file.key("nodes");
    nodes += '[';
    for (std::size_t i = 0; i < project.nodes.size(); ++i) {
        nodes += i == 0 ? "\n    {\"name\": " : ",\n    {\"name\": ";
        appendJsonString(nodes, project.nodes[i]);
        nodes += '}';
    }
    nodes += project.nodes.empty() ? "]" : "\n  ]";

    appendList(file.key("sections"), project.sections, appendSection);
    appendList(file.key("consumers"), project.consumers, appendConsumer);
    for (const auto& [name, table] : {std::pair{"simultaneity_table", &project.simultaneity},
                                      std::pair{"hourly_maximum_table", &project.hourlyMaximum}}) {
        std::string& value = file.key(name);
        if (*table) {
            appendOwnTable(value, **table);
        } else {
            value += "null";
        }
    }
    file.close();
    out += '\n';
    return out;
}

Checked<Project> readProject(std::string_view text) {
    if (std::optional<Fault> fault = encodingFault(text)) {
        return *std::move(fault);
    }
    return ProjectReader(text).read();
}

bool looksLikeProject(std::string_view firstBytes) {
    // Byte-order marks of any kind, even two, and the NULs of UTF-16 are passed over, so that
    // such a project goes to the project reader, which says what is wrong with it.
    constexpr std::string_view kPassedOver(" \t\r\n\0\xEF\xBB\xBF\xFF\xFE", 10);
    const auto first = firstBytes.find_first_not_of(kPassedOver);
    return first != std::string_view::npos && firstBytes[first] == '{';
}

Checked<Project> readProjectFile(const std::string& utf8Path) {
    const std::optional<std::string> text = wholeFileText(utf8Path);
    if (!text) {
        return faultWithin(utf8Path, {wholeInputFault("не удалось открыть проект")});
    }
    auto project = readProject(*text);
    if (!project.ok()) {
        return faultWithin(utf8Path, project.faults());
    }
    return project;
}

Checked<Done> finiteFigures(const Project& project) {
    const auto finite = [](const std::optional<double>& value) { return !value || std::isfinite(*value); };
    const NetworkSettings& s = project.settings;
    const std::pair<std::string_view, std::optional<double>> settings[] = {
        {"allowable_loss", s.allowableLoss},
        {"source_pressure", s.sourcePressure},
        {"density", s.density},
        {"viscosity", s.viscosity},
        {"path_factor", s.pathFactor},
        {"allowance", s.allowance},
        {"service_allowable_loss", s.serviceAllowableLoss},
        {"supplied_residents", s.suppliedResidents}};
    for (const auto& [name, value] : settings) {
        if (!finite(value)) {
            return wholeInputFault("параметр " + std::string(name) + " не число");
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
                return wholeInputFault("у участка «" + section.id + "» " + std::string(name) + " не число");
            }
        }
    }
    for (const Consumer& consumer : project.consumers) {
        const std::pair<std::string_view, std::optional<double>> figures[] = {{"count", consumer.count},
                                                                              {"flow", consumer.flow},
                                                                              {"annual", consumer.annual},
                                                                              {"norm", consumer.norm}};
        for (const auto& [name, value] : figures) {
            if (!finite(value)) {
                return wholeInputFault("у потребителя в узле «" + consumer.node + "» " + std::string(name) +
                                       " не число");
            }
        }
    }
    return Done{};
}

Checked<Done> saveProjectFile(const std::string& utf8Path, const Project& project) {
    // A figure that is not a number would make a file no reader opens, in place of a good one.
    if (const Checked<Done> finite = finiteFigures(project); !finite.ok()) {
        return faultWithin(utf8Path + ": проект не сохранен", finite.faults());
    }
    if (const std::error_code error = replaceFile(pathFromUtf8(utf8Path), projectText(project))) {
        return faultWithin(utf8Path,
                           {wholeInputFault("не удалось сохранить проект: " + saveFailureReason(error))});
    }
    return Done{};
}

namespace {

// A file of one's own, its text checked by `check` (which gives the faults of its lines).
template <class Check>
Checked<OwnTable> readOwnTable(const std::string& utf8Path, std::string_view what, const Check& check) {
    auto text = boundedFileText(utf8Path);
    if (const auto* fault = std::get_if<WholeTextFault>(&text)) {
        return faultWithin(utf8Path, {wholeInputFault(wholeTextFaultText(*fault, what))});
    }
    std::istringstream csv(std::get<std::string>(text));
    if (const std::vector<Fault> faults = check(csv); !faults.empty()) {
        return faultWithin(utf8Path, faults);
    }
    return OwnTable{utf8FromPath(pathFromUtf8(utf8Path).filename()), std::move(std::get<std::string>(text))};
}

} // namespace

Checked<OwnCatalogue> readOwnCatalogue(const std::string& utf8Path) {
    return readOwnTable(utf8Path, "каталог",
                        [](std::istream& csv) { return tables::readCatalogue(csv).faults(); });
}

Checked<OwnTable> readOwnSimultaneityTable(const std::string& utf8Path) {
    return readOwnTable(utf8Path, "таблица",
                        [](std::istream& csv) { return readSimultaneityTable(csv, std::string()).faults(); });
}

Checked<OwnTable> readOwnHourlyMaximumTable(const std::string& utf8Path) {
    return readOwnTable(utf8Path, "таблица",
                        [](std::istream& csv) { return readHourlyMaximumTable(csv).faults(); });
}

Checked<LoadTables> loadTablesOf(const Project& project) {
    LoadTables tables;
    if (project.simultaneity) {
        std::istringstream csv(project.simultaneity->csv);
        auto read = readSimultaneityTable(csv, project.simultaneity->name);
        if (!read.ok()) {
            return faultWithin("таблица коэффициентов одновременности «" + project.simultaneity->name + "»",
                               read.faults());
        }
        tables.simultaneity = std::move(read).value();
    }
    if (project.hourlyMaximum) {
        std::istringstream csv(project.hourlyMaximum->csv);
        auto read = readHourlyMaximumTable(csv);
        if (!read.ok()) {
            return faultWithin("таблица коэффициентов часового максимума «" + project.hourlyMaximum->name +
                                   "»",
                               read.faults());
        }
        tables.hourlyMaximum = std::move(read).value();
    }
    return tables;
}

Checked<Catalogue> catalogueOf(const Project& project) {
    if (!project.catalogue) {
        return tables::builtInCatalogue();
    }
    std::istringstream csv(project.catalogue->csv);
    auto catalogue = tables::readCatalogue(csv);
    if (!catalogue.ok()) {
        return faultWithin("каталог проекта «" + project.catalogue->name + "»", catalogue.faults());
    }
    return catalogue;
}

} // namespace gasline::network
