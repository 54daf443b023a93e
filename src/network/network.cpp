#include "network/network.h"

#include "engineering/figure_text.h"
#include "engineering/pipe_materials.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

namespace gasline::network {

namespace {

// Nodes and sections as indices: 32 bits keep the flat arrays of a large network small.
using Index = std::uint32_t;
constexpr Index kNone = std::numeric_limits<Index>::max();

// A budget filled exactly by a sum of drops lands a hair above it in floating point; that
// hair must not turn a section over budget.
constexpr double kRoundingTolerance = 1e-9;

constexpr double kGravity = 9.81;     // m/s²
constexpr double kAirDensity = 1.293; // kg/m³ at normal conditions

bool exceeds(double value, double limit) {
    return value > limit + kRoundingTolerance * std::abs(limit);
}

// "… должна быть от LOW до HIGH UNIT" when `value` lies outside `range`; empty inside it.
std::string outside(double value, FigureRange range, std::string_view mustBe, std::string_view unit) {
    if (range.contains(value)) {
        return {};
    }
    return std::string(mustBe) + " от " + plainText(range.low) + " до " + plainText(range.high) +
           (unit.empty() ? "" : " ") + std::string(unit);
}

std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

std::string sectionName(const NetworkSection& section) {
    return section.id.empty() ? std::string("участок без обозначения") : "участок " + quoted(section.id);
}

std::string unknownMaterial(std::string_view name) {
    return "неизвестный материал " + quoted(name) + "; известны: " + catalogueMaterialNames();
}

// A name as the index compares it: its hash and, for the usual short name, its characters
// themselves. The input of a large network spreads over tens of megabytes; comparing these
// records instead keeps the index from reading it at random.
struct KeyedName {
    std::uint64_t hash = 0;
    Index position = 0; // among the names given, in their order
    std::uint32_t size = 0;
    std::array<char, 16> head{}; // the first characters; zeros past the end of a shorter name
};

KeyedName keyed(std::string_view name, std::size_t position) {
    KeyedName key{.hash = std::hash<std::string_view>{}(name),
                  .position = static_cast<Index>(position),
                  .size = static_cast<std::uint32_t>(name.size())};
    std::memcpy(key.head.data(), name.data(), std::min(name.size(), key.head.size()));
    return key;
}

// Per name, the position where it was first seen: open addressing over one flat array of
// slots, each holding where its key is, the low bits of the hash picking the slot, at most half
// the slots full so that a lookup rarely probes past its first. `keys`: one per name, in the
// order given; `nameAt(position)` gives the name a key was made of, read only for the
// characters of a long name past its head.
template <class NameAt>
std::vector<Index> firstSightings(const std::vector<KeyedName>& keys, const NameAt& nameAt) {
    const auto same = [&](const KeyedName& a, const KeyedName& b) {
        return a.hash == b.hash && a.size == b.size && a.head == b.head &&
               (a.size <= a.head.size() || nameAt(a.position) == nameAt(b.position));
    };
    std::vector<Index> first(keys.size());
    std::vector<Index> slots(std::bit_ceil(2 * keys.size() + 1), kNone);
    const std::size_t mask = slots.size() - 1;
    for (const KeyedName& key : keys) {
        std::size_t at = key.hash & mask;
        while (slots[at] != kNone && !same(keys[slots[at]], key)) {
            at = (at + 1) & mask;
        }
        if (slots[at] == kNone) {
            slots[at] = key.position;
        }
        first[key.position] = slots[at];
    }
    return first;
}

// The sections as indices: node names interned once, the sections leaving each node in one
// flat array (compressed rows), so that a network of any depth is walked by loops alone.
struct Graph {
    std::span<const NetworkSection> sections;
    // Per node: the first end (2 × section, + 1 for its end node) that names it; the names are
    // read from the input only when wanted.
    std::vector<Index> nodeEnd;
    std::vector<Index> from; // per section
    std::vector<Index> to;
    // The sections leaving node n are leavingSections[leavingBegin[n] .. leavingBegin[n + 1]).
    std::vector<Index> leavingBegin;
    std::vector<Index> leavingSections;
    // Per node: the first section in the input that feeds it, or kNone.
    std::vector<Index> feeder;

    std::span<const Index> leaving(Index node) const {
        return std::span(leavingSections)
            .subspan(leavingBegin[node], leavingBegin[node + 1] - leavingBegin[node]);
    }
    std::size_t nodeCount() const { return nodeEnd.size(); }
    std::string_view nodeName(Index node) const { return endName(sections, nodeEnd[node]); }

    static std::string_view endName(std::span<const NetworkSection> sections, Index end) {
        const NetworkSection& s = sections[end / 2];
        return end % 2 == 0 ? s.from : s.to;
    }
};

// `ends`: the start and end node of each section in turn.
Graph graphOf(std::span<const NetworkSection> sections, std::vector<KeyedName> ends) {
    const std::size_t sectionCount = sections.size();
    Graph graph;
    graph.sections = sections;
    const auto endAt = [sections](Index end) { return Graph::endName(sections, end); };
    // Nodes numbered in the order first seen: an end seen before takes the number its first
    // sight got already, as the positions turn into numbers in place.
    std::vector<Index> nodeOfEnd = firstSightings(ends, endAt);
    for (Index end = 0; end < nodeOfEnd.size(); ++end) {
        if (nodeOfEnd[end] == end) {
            nodeOfEnd[end] = static_cast<Index>(graph.nodeEnd.size());
            graph.nodeEnd.push_back(end);
        } else {
            nodeOfEnd[end] = nodeOfEnd[nodeOfEnd[end]];
        }
    }
    graph.from.reserve(sectionCount);
    graph.to.reserve(sectionCount);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        graph.from.push_back(nodeOfEnd[2 * i]);
        graph.to.push_back(nodeOfEnd[2 * i + 1]);
    }

    graph.leavingBegin.assign(graph.nodeCount() + 1, 0);
    for (const Index node : graph.from) {
        ++graph.leavingBegin[node + 1];
    }
    std::partial_sum(graph.leavingBegin.begin(), graph.leavingBegin.end(), graph.leavingBegin.begin());
    graph.leavingSections.resize(sectionCount);
    std::vector<Index> next(graph.leavingBegin.begin(), graph.leavingBegin.end() - 1);
    graph.feeder.assign(graph.nodeCount(), kNone);
    for (Index section = 0; section < sectionCount; ++section) {
        graph.leavingSections[next[graph.from[section]]++] = section;
        if (graph.feeder[graph.to[section]] == kNone) {
            graph.feeder[graph.to[section]] = section;
        }
    }
    return graph;
}

// What the calculation needs of a section, gathered while it is checked: the input's records
// are several times larger, and a large network is read once instead of in every pass.
struct PreparedSection {
    std::span<const CatalogueRow> rows;  // of its material, smallest internal diameter first
    const CatalogueRow* given = nullptr; // the input's size; null: the calculation chooses
    double roughness = 0;                // cm
    double designLength = 0;             // m
    double load = 0;
    double pathLoad = 0;
    double rise = 0;
};

struct Prepared {
    std::vector<PreparedSection> sections;
    std::vector<KeyedName> ids;
    std::vector<KeyedName> ends; // the start and end node of each section in turn
};

// The one pass over the input: every fault of a section on its own, and what the rest needs.
Prepared prepare(std::span<const NetworkSection> sections, const NetworkSettings& settings,
                 const Catalogue& catalogue, std::vector<Fault>& errors) {
    Prepared prepared;
    prepared.sections.resize(sections.size());
    prepared.ids.reserve(sections.size());
    prepared.ends.reserve(2 * sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const NetworkSection& s = sections[i];
        PreparedSection& p = prepared.sections[i];
        prepared.ids.push_back(keyed(s.id, i));
        prepared.ends.push_back(keyed(s.from, 2 * i));
        prepared.ends.push_back(keyed(s.to, 2 * i + 1));
        p.load = s.load;
        p.pathLoad = s.pathLoad;
        p.rise = s.rise;
        // The section's name is spelled out only for a fault: most sections have none.
        const auto fault = [&](const std::string& what) {
            errors.push_back({s.line, sectionName(s) + what});
        };
        if (s.id.empty()) {
            errors.push_back({s.line, "у участка нет обозначения"});
        }
        if (s.from.empty()) {
            fault(": не указан начальный узел");
        }
        if (s.to.empty()) {
            fault(": не указан конечный узел");
        }
        if (!s.from.empty() && s.from == s.to) {
            fault(" начинается и кончается в одном узле " + quoted(s.from));
        }
        const std::string ranges[] = {
            outside(s.length, kLengthRange, ": длина должна быть", "м"),
            outside(s.load, kLoadRange, ": нагрузка должна быть", "нм³/ч"),
            outside(s.pathLoad, kLoadRange, ": путевая нагрузка должна быть", "нм³/ч"),
            s.allowance ? outside(*s.allowance, kAllowanceRange,
                                  ": надбавка на местные сопротивления должна быть", "%")
                        : std::string(),
            outside(s.rise, kRiseRange, ": высота подъёма должна быть", "м"),
        };
        for (const std::string& range : ranges) {
            if (!range.empty()) {
                fault(range);
            }
        }
        p.designLength = codecheck::designLength(s.length, s.allowance.value_or(settings.allowance));

        // A section without its own material takes the settings' one, which checkSettings judges.
        const std::string& materialName = s.material.empty() ? settings.material : s.material;
        const CatalogueMaterial* material = catalogueMaterialNamed(materialName);
        if (material == nullptr) {
            if (!s.material.empty()) {
                fault(": " + unknownMaterial(s.material));
            }
            continue;
        }
        p.roughness = roughnessOf(pipeMaterialOf(*material));
        p.rows = catalogue.rowsOf(materialName);
        if (p.rows.empty()) {
            fault(": в каталоге нет труб материала " + quoted(materialName));
        } else if (!s.size.empty()) {
            p.given = catalogue.find(materialName, s.size);
            if (p.given == nullptr) {
                fault(": в каталоге нет размера " + quoted(s.size) + " материала " + quoted(materialName));
            }
        }
    }
    return prepared;
}

void checkIds(std::span<const NetworkSection> sections, std::vector<KeyedName> ids,
              std::vector<Fault>& errors) {
    const std::vector<Index> first =
        firstSightings(ids, [sections](Index section) -> std::string_view { return sections[section].id; });
    for (Index i = 0; i < sections.size(); ++i) {
        // Sections without an id are an error of their own, not repetitions.
        if (first[i] != i && !sections[i].id.empty()) {
            errors.push_back({sections[i].line, sectionName(sections[i]) + " уже задан в строке " +
                                                    std::to_string(sections[first[i]].line)});
        }
    }
}

// Every node but the source fed by exactly one section.
void checkFeeding(std::span<const NetworkSection> sections, const Graph& graph, std::vector<Fault>& errors) {
    for (Index section = 0; section < sections.size(); ++section) {
        const Index first = graph.feeder[graph.to[section]];
        // A section without its end node is an error of its own.
        if (first != section && !sections[section].to.empty()) {
            // Named where the second feeder appears, with the line of the first.
            const NetworkSection& s = sections[section];
            errors.push_back({s.line, "узел " + quoted(s.to) +
                                          " питают два участка: " + quoted(sections[first].id) + " (строка " +
                                          std::to_string(sections[first].line) + ") и " + quoted(s.id) +
                                          "; кольцевые сети пока не рассчитываются"});
        }
    }
}

// How many of the sources a network of several names in its error.
constexpr std::size_t kNamedSources = 20;

// The one node no section feeds, or the one the settings name; kNone with the errors why not.
Index sourceOf(std::span<const NetworkSection> sections, const Graph& graph, const NetworkSettings& settings,
               std::vector<Fault>& errors) {
    std::vector<Index> unfed;
    for (Index node = 0; node < graph.nodeCount(); ++node) {
        // A section without its start node is an error of its own, not a second source.
        if (graph.feeder[node] == kNone && !graph.nodeName(node).empty()) {
            unfed.push_back(node);
        }
    }
    if (unfed.size() > 1) {
        // The first few are enough to find the fault; a table of separate pieces can have
        // a source per line, and the message stays one line to read.
        std::string names;
        const std::size_t named = std::min(unfed.size(), kNamedSources);
        for (std::size_t i = 0; i < named; ++i) {
            names += (names.empty() ? "" : ", ") + quoted(graph.nodeName(unfed[i]));
        }
        if (named < unfed.size()) {
            names += " … и еще " + std::to_string(unfed.size() - named);
        }
        errors.push_back({0, "у сети несколько источников (узлов, которые не питает ни один участок): " +
                                 names + "; сеть должна быть одним деревом от одного источника"});
    } else if (unfed.empty()) {
        errors.push_back({0, "у сети нет источника: каждый её узел питает какой-либо участок; кольцевые "
                             "сети пока не рассчитываются"});
    }
    if (settings.source.empty()) {
        return unfed.size() == 1 ? unfed.front() : kNone;
    }
    Index node = 0;
    while (node < graph.nodeCount() && graph.nodeName(node) != settings.source) {
        ++node;
    }
    if (node == graph.nodeCount()) {
        errors.push_back({0, "источника " + quoted(settings.source) + " нет среди узлов сети"});
        return kNone;
    }
    if (const Index feeder = graph.feeder[node]; feeder != kNone) {
        errors.push_back({sections[feeder].line, sectionName(sections[feeder]) + " питает узел " +
                                                     quoted(settings.source) +
                                                     ", а он указан источником сети"});
        return kNone;
    }
    return node;
}

// The sections in an order where each comes after the one feeding it: the input's own order
// as far as it allows, since tables are mostly written from the source outward and a large
// network computes fastest in the order it lies in memory; a section given before its feeder
// is taken up as soon as the feeder is. A section never taken up is not connected to the
// source, an error.
std::vector<Index> walkFromSource(std::span<const NetworkSection> sections, const Graph& graph, Index source,
                                  std::vector<Fault>& errors) {
    std::vector<Index> order;
    order.reserve(sections.size());
    std::vector<bool> reached(graph.nodeCount(), false);
    std::vector<bool> taken(sections.size(), false);
    reached[source] = true;
    std::vector<Index> waiting;
    for (Index next = 0; next < sections.size(); ++next) {
        if (taken[next] || !reached[graph.from[next]]) {
            continue;
        }
        waiting.push_back(next);
        while (!waiting.empty()) {
            const Index section = waiting.back();
            waiting.pop_back();
            taken[section] = true;
            order.push_back(section);
            const Index node = graph.to[section];
            if (reached[node]) {
                continue;
            }
            reached[node] = true;
            // The sections after `next` are taken up in their turn.
            for (const Index leaving : graph.leaving(node)) {
                if (leaving < next && !taken[leaving]) {
                    waiting.push_back(leaving);
                }
            }
        }
    }
    for (Index section = 0; section < sections.size(); ++section) {
        if (!reached[graph.from[section]] && !sections[section].from.empty()) {
            errors.push_back({sections[section].line, sectionName(sections[section]) +
                                                          " не связан с источником " +
                                                          quoted(graph.nodeName(source))});
        }
    }
    return order;
}

// What the code's formulas give one section on one internal diameter.
struct SizeFigures {
    double velocity = 0; // the checked one: normal (low) or at the section's average pressure
    double velocityLimit = 0;
    double reynolds = 0;
    codecheck::Friction friction{FlowRegime::Laminar, 0, 0};
    double drop = 0;        // Pa (low), MPa² (medium/high)
    double endPressure = 0; // MPa (medium/high)
    // Medium/high: the start pressure cannot carry the drop; no end pressure, no velocity.
    bool exhausted = false;
};

struct Hydraulics {
    NetworkPressure pressureClass;
    double density;
    double viscosity;

    SizeFigures on(double flow, double diameter, const PreparedSection& pipe, double startPressure) const {
        using namespace codecheck;
        SizeFigures f;
        // A section nothing flows through loses nothing (and has no Re to divide by).
        if (flow > 0) {
            f.reynolds = reynoldsNumber(flow, diameter, viscosity);
            f.friction = frictionFactor(f.reynolds, pipe.roughness, diameter);
            f.drop = pressureClass == NetworkPressure::Low
                         ? lowPressureDrop(f.friction.lambda, flow, density, pipe.designLength, diameter)
                         : squaredPressureDifference(f.friction.lambda, flow, density, pipe.designLength,
                                                     diameter);
        }
        const double normalVelocity = velocity(flow, diameter);
        if (pressureClass == NetworkPressure::Low) {
            f.velocity = normalVelocity;
            f.velocityLimit = velocityLimit(NetworkPressure::Low, kAtmosphericPressure);
            return f;
        }
        const double endSquared = startPressure * startPressure - f.drop;
        if (endSquared <= 0) {
            f.exhausted = true;
            return f;
        }
        f.endPressure = std::sqrt(endSquared);
        const double average = (startPressure + f.endPressure) / 2;
        f.velocity = velocityAtPressure(normalVelocity, NetworkPressure::MediumHigh, average);
        f.velocityLimit = velocityLimit(NetworkPressure::MediumHigh, average);
        return f;
    }
};

bool fits(const SizeFigures& f, double specificLoss, double designLength) {
    return !f.exhausted && f.drop / designLength <= specificLoss && f.velocity <= f.velocityLimit;
}

struct Choice {
    const CatalogueRow* row;
    SizeFigures figures;
    bool fits;
};

// The smallest row whose friction per design metre keeps within the specific loss and whose
// velocity keeps within its limit; the largest row when none does.
Choice chooseSize(const Hydraulics& hydraulics, double flow, const PreparedSection& pipe,
                  double startPressure, double specificLoss) {
    if (specificLoss > 0) {
        for (const CatalogueRow& row : pipe.rows) {
            const SizeFigures f = hydraulics.on(flow, row.internalDiameter, pipe, startPressure);
            if (fits(f, specificLoss, pipe.designLength)) {
                return {&row, f, true};
            }
        }
    }
    const CatalogueRow& largest = pipe.rows.back();
    return {&largest, hydraulics.on(flow, largest.internalDiameter, pipe, startPressure), false};
}

NetworkResult calculate(std::span<const PreparedSection> sections, const NetworkSettings& settings,
                        const Graph& graph, Index source, std::span<const Index> order) {
    const bool low = settings.pressureClass == NetworkPressure::Low;
    NetworkResult result;
    result.source = std::string(graph.nodeName(source));
    result.sections.resize(sections.size());

    // From the ends inward: what each section carries on, and the longest way from its start
    // to an end through it. Kept apart from the results, which the pass outward then writes
    // once: in a large network they lie far beyond the processor's cache.
    struct Beyond {
        double consumed = 0;
        double longest = 0;
    };
    struct Through {
        double transitFlow = 0;
        double longest = 0;
    };
    std::vector<Beyond> beyond(graph.nodeCount());
    std::vector<Through> through(sections.size());
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
        const Index i = *at;
        const Beyond end = beyond[graph.to[i]];
        Through& t = through[i];
        t.transitFlow = sections[i].load + end.consumed;
        t.longest = sections[i].designLength + end.longest;
        Beyond& start = beyond[graph.from[i]];
        start.consumed += t.transitFlow + sections[i].pathLoad;
        start.longest = std::max(start.longest, t.longest);
    }

    // From the source outward: each section sized on what the sections before it left of the
    // budget. The state of a node is its loss from the source (Pa, low) or its pressure (MPa).
    const Hydraulics hydraulics{settings.pressureClass, settings.density, settings.viscosity};
    const double sourcePressure = low ? 0 : *settings.sourcePressure;
    const double sourceSquared = sourcePressure * sourcePressure;
    const double allowable = allowableLoss(settings);
    const double budget = low ? allowable : sourceSquared - std::pow(sourcePressure - allowable, 2);
    std::vector<double> nodeState(graph.nodeCount(), 0);
    nodeState[source] = sourcePressure;
    for (const Index i : order) {
        SectionResult& r = result.sections[i];
        const PreparedSection& pipe = sections[i];
        const double start = nodeState[graph.from[i]];
        const double spent = low ? start : sourceSquared - start * start;
        r.designLength = pipe.designLength;
        r.transitFlow = through[i].transitFlow;
        r.designFlow = r.transitFlow + settings.pathFactor * pipe.pathLoad;
        r.specificLoss = (budget - spent) / through[i].longest;
        const Choice choice =
            pipe.given != nullptr
                ? Choice{pipe.given, hydraulics.on(r.designFlow, pipe.given->internalDiameter, pipe, start),
                         true}
                : chooseSize(hydraulics, r.designFlow, pipe, start, r.specificLoss);
        const SizeFigures& f = choice.figures;
        r.pipe = choice.row;
        r.internalDiameter = choice.row->internalDiameter;
        r.velocity = f.velocity;
        r.velocityLimit = f.velocityLimit;
        r.reynolds = f.reynolds;
        r.regime = f.friction.regime;
        r.frictionFactor = f.friction.lambda;
        r.drop = f.drop;
        if (low) {
            r.head = kGravity * sections[i].rise * (kAirDensity - settings.density);
            r.endLoss = start + r.drop - r.head;
            r.budgetUsedPercent = r.endLoss / budget * 100;
            nodeState[graph.to[i]] = r.endLoss;
        } else {
            r.endPressure = f.endPressure;
            r.endLoss = sourcePressure - r.endPressure;
            r.budgetUsedPercent = (sourceSquared - r.endPressure * r.endPressure) / budget * 100;
            nodeState[graph.to[i]] = r.endPressure;
        }
        r.status = !choice.fits                                       ? SectionStatus::NoSize
                   : exceeds(r.velocity, r.velocityLimit)             ? SectionStatus::VelocityOverLimit
                   : f.exhausted || exceeds(r.budgetUsedPercent, 100) ? SectionStatus::LossOverBudget
                                                                      : SectionStatus::Ok;
    }

    const auto isEnd = [&graph](Index node) { return graph.leaving(node).empty(); };
    result.ends.reserve(static_cast<std::size_t>(std::count_if(graph.to.begin(), graph.to.end(), isEnd)));
    // An end's figures are its node's state, which its one feeder left: the results of a large
    // network are not read again. Its name is read from the input, fetched some sections ahead:
    // the ends lie among the sections too irregularly for the processor to foresee the reads,
    // and without it this pass took half as long again on 100 000 random-tree sections.
    constexpr std::size_t kFetchAhead = 16;
    for (std::size_t i = 0; i < graph.to.size(); ++i) {
        if (i + kFetchAhead < graph.to.size()) {
            __builtin_prefetch(&graph.sections[i + kFetchAhead].to);
        }
        const Index node = graph.to[i];
        if (isEnd(node)) {
            const double state = nodeState[node];
            const double loss = low ? state : sourcePressure - state;
            result.ends.push_back(
                {std::string(graph.nodeName(node)), loss, low ? 0 : state, allowable - loss});
        }
    }
    return result;
}

} // namespace

std::string_view statusText(SectionStatus status) {
    switch (status) {
    case SectionStatus::Ok:
        return "ok";
    case SectionStatus::NoSize:
        return "нет размера";
    case SectionStatus::VelocityOverLimit:
        return "скорость сверх предельной";
    case SectionStatus::LossOverBudget:
        return "потери сверх допустимых";
    }
    return "";
}

double allowableLoss(const NetworkSettings& settings) {
    return settings.pressureClass == NetworkPressure::Low
               ? settings.allowableLoss.value_or(kDefaultLowAllowableLoss) * 10
               : settings.allowableLoss.value_or(0);
}

bool NetworkResult::allOk() const {
    return std::all_of(sections.begin(), sections.end(),
                       [](const SectionResult& section) { return section.status == SectionStatus::Ok; });
}

std::string_view pressureClassName(NetworkPressure pressure) {
    return pressure == NetworkPressure::Low ? "low" : "medium-high";
}

std::optional<NetworkPressure> pressureClassNamed(std::string_view name) {
    for (const NetworkPressure pressure : {NetworkPressure::Low, NetworkPressure::MediumHigh}) {
        if (name == pressureClassName(pressure)) {
            return pressure;
        }
    }
    return std::nullopt;
}

std::vector<Fault> checkSettings(const NetworkSettings& settings) {
    std::vector<Fault> errors;
    const auto fault = [&](std::string message) { errors.push_back({0, std::move(message)}); };
    const bool low = settings.pressureClass == NetworkPressure::Low;
    const std::string ranges[] = {
        outside(settings.density, kDensityRange, "плотность газа должна быть", "кг/м³"),
        outside(settings.viscosity, kViscosityRange, "кинематическая вязкость газа должна быть", "м²/с"),
        outside(settings.pathFactor, kPathFactorRange,
                "доля путевой нагрузки в расчётном расходе должна быть", ""),
        outside(settings.allowance, kAllowanceRange, "надбавка на местные сопротивления должна быть", "%"),
        settings.allowableLoss
            ? outside(*settings.allowableLoss, low ? kLowAllowableLossRange : kMediumAllowableLossRange,
                      "допустимые потери давления должны быть", low ? "даПа" : "МПа")
            : std::string(),
    };
    for (const std::string& range : ranges) {
        if (!range.empty()) {
            fault(range);
        }
    }
    if (settings.pressureClass == NetworkPressure::MediumHigh) {
        if (!settings.sourcePressure) {
            fault("для сети среднего или высокого давления нужно давление источника, МПа абсолютное");
        } else if (std::string range = outside(*settings.sourcePressure, kSourcePressureRange,
                                               "давление источника должно быть", "МПа абсолютного");
                   !range.empty()) {
            fault(std::move(range));
        }
        if (!settings.allowableLoss) {
            fault("для сети среднего или высокого давления нужны допустимые потери давления, МПа");
        } else if (settings.sourcePressure && kSourcePressureRange.contains(*settings.sourcePressure) &&
                   !(*settings.allowableLoss < *settings.sourcePressure)) {
            fault("допустимые потери давления должны быть меньше давления источника: давление в конце "
                  "сети должно остаться больше нуля");
        }
    }
    if (catalogueMaterialNamed(settings.material) == nullptr) {
        fault("в настройках " + unknownMaterial(settings.material));
    }
    return errors;
}

Checked<NetworkResult> computeNetwork(std::span<const NetworkSection> sections,
                                      const NetworkSettings& settings, const Catalogue& catalogue) {
    std::vector<Fault> errors = checkSettings(settings);
    const std::size_t settingsErrors = errors.size();
    if (sections.empty()) {
        errors.push_back({0, "в сети нет ни одного участка"});
        return errors;
    }
    Prepared prepared = prepare(sections, settings, catalogue, errors);
    // The names are handed over, their memory freed before the calculation needs its own.
    checkIds(sections, std::exchange(prepared.ids, {}), errors);
    const Graph graph = graphOf(sections, std::exchange(prepared.ends, {}));
    checkFeeding(sections, graph, errors);
    const Index source = sourceOf(sections, graph, settings, errors);
    std::vector<Index> order;
    if (source != kNone) {
        order = walkFromSource(sections, graph, source, errors);
    }
    if (!errors.empty()) {
        // The settings first, then the sections in the order of the input.
        std::stable_sort(errors.begin() + static_cast<std::ptrdiff_t>(settingsErrors), errors.end(),
                         [](const Fault& a, const Fault& b) { return a.line < b.line; });
        return errors;
    }
    return calculate(prepared.sections, settings, graph, source, order);
}

} // namespace gasline::network
