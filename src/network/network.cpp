#include "network/network.h"

#include "engineering/pipe_materials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <unordered_map>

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

bool positive(double value) {
    return std::isfinite(value) && value > 0;
}

bool nonNegative(double value) {
    return std::isfinite(value) && value >= 0;
}

std::string quoted(std::string_view text) {
    return "«" + std::string(text) + "»";
}

std::string sectionName(const NetworkSection& section) {
    return section.id.empty() ? std::string("участок без обозначения") : "участок " + quoted(section.id);
}

std::string knownMaterials() {
    std::string names;
    for (const CatalogueMaterial& material : catalogueMaterials()) {
        names += (names.empty() ? "" : ", ") + std::string(material.name);
    }
    return names;
}

std::string unknownMaterial(std::string_view name) {
    return "неизвестный материал " + quoted(name) + "; известны: " + knownMaterials();
}

// Names to indices 0, 1, 2 ... in the order first seen. Open addressing over one flat array
// whose slots keep a part of each name's hash: a name is compared only where the hashes
// agree, and no node is allocated per name, so indexing 100 000 sections stays in cache.
class NameIndex {
public:
    explicit NameIndex(std::size_t capacity) : slots_(std::bit_ceil(2 * capacity + 2)) {}

    // The index of `name` and whether it is new; `name` must outlive the index.
    std::pair<Index, bool> insert(std::string_view name) {
        const std::size_t hash = std::hash<std::string_view>{}(name);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.index == kNone) {
                slot = {tag, static_cast<Index>(names_.size())};
                names_.push_back(name);
                return {slot.index, true};
            }
            if (slot.tag == tag && names_[slot.index] == name) {
                return {slot.index, false};
            }
        }
    }
    std::vector<std::string_view>& names() { return names_; }

private:
    struct Slot {
        std::uint32_t tag = 0;
        Index index = kNone;
    };
    std::vector<Slot> slots_;
    std::vector<std::string_view> names_;
};

// The sections as indices: node names interned once, the sections leaving each node in one
// flat array (compressed rows), so that a network of any depth is walked by loops alone.
struct Graph {
    std::vector<std::string_view> nodeNames;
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
    std::size_t nodeCount() const { return nodeNames.size(); }
};

Graph graphOf(std::span<const NetworkSection> sections) {
    Graph graph;
    NameIndex nodes(2 * sections.size());
    graph.from.reserve(sections.size());
    graph.to.reserve(sections.size());
    for (const NetworkSection& section : sections) {
        graph.from.push_back(nodes.insert(section.from).first);
        graph.to.push_back(nodes.insert(section.to).first);
    }
    graph.nodeNames = std::move(nodes.names());

    graph.leavingBegin.assign(graph.nodeCount() + 1, 0);
    for (const Index node : graph.from) {
        ++graph.leavingBegin[node + 1];
    }
    std::partial_sum(graph.leavingBegin.begin(), graph.leavingBegin.end(), graph.leavingBegin.begin());
    graph.leavingSections.resize(sections.size());
    std::vector<Index> next(graph.leavingBegin.begin(), graph.leavingBegin.end() - 1);
    graph.feeder.assign(graph.nodeCount(), kNone);
    for (Index section = 0; section < sections.size(); ++section) {
        graph.leavingSections[next[graph.from[section]]++] = section;
        if (graph.feeder[graph.to[section]] == kNone) {
            graph.feeder[graph.to[section]] = section;
        }
    }
    return graph;
}

// What a section is laid in: resolved once from its material and size while it is checked.
struct SectionPipe {
    std::span<const CatalogueRow> rows;  // of its material, smallest internal diameter first
    const CatalogueRow* given = nullptr; // the input's size; null: the calculation chooses
    double roughness = 0;                // cm
    double designLength = 0;             // m
};

void checkFields(std::span<const NetworkSection> sections, const NetworkSettings& settings,
                 const Catalogue& catalogue, std::vector<SectionPipe>& pipes,
                 std::vector<NetworkError>& errors) {
    NameIndex ids(sections.size());
    std::vector<std::size_t> lineOfId;
    pipes.resize(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const NetworkSection& s = sections[i];
        // The section's name is spelled out only for a fault: most sections have none.
        const auto fault = [&](const std::string& what) { errors.push_back({s.line, sectionName(s) + what}); };
        if (s.id.empty()) {
            errors.push_back({s.line, "у участка нет обозначения"});
        } else if (const auto [index, added] = ids.insert(s.id); added) {
            lineOfId.push_back(s.line);
        } else {
            fault(" уже задан в строке " + std::to_string(lineOfId[index]));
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
        if (!positive(s.length)) {
            fault(": длина должна быть больше нуля");
        }
        if (!nonNegative(s.load)) {
            fault(": нагрузка должна быть числом не меньше нуля");
        }
        if (!nonNegative(s.pathLoad)) {
            fault(": путевая нагрузка должна быть числом не меньше нуля");
        }
        if (s.allowance && !nonNegative(*s.allowance)) {
            fault(": надбавка на местные сопротивления должна быть числом не меньше нуля");
        }
        if (!std::isfinite(s.rise)) {
            fault(": высота подъёма должна быть числом");
        }
        pipes[i].designLength = codecheck::designLength(s.length, s.allowance.value_or(settings.allowance));

        // A section without its own material takes the settings' one, which checkSettings judges.
        const std::string& materialName = s.material.empty() ? settings.material : s.material;
        const CatalogueMaterial* material = catalogueMaterialNamed(materialName);
        if (material == nullptr) {
            if (!s.material.empty()) {
                fault(": " + unknownMaterial(s.material));
            }
            continue;
        }
        pipes[i].roughness = roughnessOf(pipeMaterialOf(*material));
        pipes[i].rows = catalogue.rowsOf(materialName);
        if (pipes[i].rows.empty()) {
            fault(": в каталоге нет труб материала " + quoted(materialName));
        } else if (!s.size.empty()) {
            pipes[i].given = catalogue.find(materialName, s.size);
            if (pipes[i].given == nullptr) {
                fault(": в каталоге нет размера " + quoted(s.size) + " материала " +
                      quoted(materialName));
            }
        }
    }
}

// Every node but the source fed by exactly one section.
void checkFeeding(std::span<const NetworkSection> sections, const Graph& graph,
                  std::vector<NetworkError>& errors) {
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

// The one node no section feeds, or the one the settings name; kNone with the errors why not.
Index sourceOf(std::span<const NetworkSection> sections, const Graph& graph, const NetworkSettings& settings,
               std::vector<NetworkError>& errors) {
    std::vector<Index> unfed;
    for (Index node = 0; node < graph.nodeCount(); ++node) {
        // A section without its start node is an error of its own, not a second source.
        if (graph.feeder[node] == kNone && !graph.nodeNames[node].empty()) {
            unfed.push_back(node);
        }
    }
    if (unfed.size() > 1) {
        std::string names;
        for (const Index node : unfed) {
            names += (names.empty() ? "" : ", ") + quoted(graph.nodeNames[node]);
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
    const auto named = std::find(graph.nodeNames.begin(), graph.nodeNames.end(), settings.source);
    if (named == graph.nodeNames.end()) {
        errors.push_back({0, "источника " + quoted(settings.source) + " нет среди узлов сети"});
        return kNone;
    }
    const Index node = static_cast<Index>(named - graph.nodeNames.begin());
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
                                  std::vector<NetworkError>& errors) {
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
                                                          quoted(graph.nodeNames[source])});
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

    SizeFigures on(double flow, double diameter, const SectionPipe& pipe, double startPressure) const {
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
Choice chooseSize(const Hydraulics& hydraulics, double flow, const SectionPipe& pipe, double startPressure,
                  double specificLoss) {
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

NetworkResult calculate(std::span<const NetworkSection> sections, const NetworkSettings& settings,
                        const Graph& graph, std::span<const SectionPipe> pipes, Index source,
                        std::span<const Index> order) {
    const bool low = settings.pressureClass == NetworkPressure::Low;
    NetworkResult result;
    result.source = std::string(graph.nodeNames[source]);
    result.sections.resize(sections.size());

    // From the ends inward: what each section carries on, and the longest way from its start
    // to an end through it.
    std::vector<double> consumedBeyond(graph.nodeCount(), 0);
    std::vector<double> longestBeyond(graph.nodeCount(), 0);
    std::vector<double> longestThrough(sections.size(), 0);
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
        const Index i = *at;
        SectionResult& r = result.sections[i];
        r.designLength = pipes[i].designLength;
        r.transitFlow = sections[i].load + consumedBeyond[graph.to[i]];
        r.designFlow = r.transitFlow + settings.pathFactor * sections[i].pathLoad;
        consumedBeyond[graph.from[i]] += r.transitFlow + sections[i].pathLoad;
        longestThrough[i] = r.designLength + longestBeyond[graph.to[i]];
        longestBeyond[graph.from[i]] = std::max(longestBeyond[graph.from[i]], longestThrough[i]);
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
        const SectionPipe& pipe = pipes[i];
        const double start = nodeState[graph.from[i]];
        const double spent = low ? start : sourceSquared - start * start;
        r.specificLoss = (budget - spent) / longestThrough[i];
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

    for (Index i = 0; i < sections.size(); ++i) {
        if (graph.leaving(graph.to[i]).empty()) {
            const SectionResult& r = result.sections[i];
            result.ends.push_back({sections[i].to, r.endLoss, r.endPressure, allowable - r.endLoss});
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

std::vector<NetworkError> checkSettings(const NetworkSettings& settings) {
    std::vector<NetworkError> errors;
    const auto fault = [&](std::string message) { errors.push_back({0, std::move(message)}); };
    if (!positive(settings.density)) {
        fault("плотность газа должна быть больше нуля");
    }
    if (!positive(settings.viscosity)) {
        fault("кинематическая вязкость газа должна быть больше нуля");
    }
    if (!(settings.pathFactor >= 0 && settings.pathFactor <= 1)) {
        fault("доля путевой нагрузки в расчётном расходе должна быть от 0 до 1");
    }
    if (!nonNegative(settings.allowance)) {
        fault("надбавка на местные сопротивления должна быть числом не меньше нуля");
    }
    if (settings.allowableLoss && !positive(*settings.allowableLoss)) {
        fault("допустимые потери давления должны быть больше нуля");
    }
    if (settings.pressureClass == NetworkPressure::MediumHigh) {
        if (!settings.sourcePressure) {
            fault("для сети среднего или высокого давления нужно давление источника, МПа абсолютное");
        } else if (!positive(*settings.sourcePressure)) {
            fault("давление источника должно быть больше нуля");
        }
        if (!settings.allowableLoss) {
            fault("для сети среднего или высокого давления нужны допустимые потери давления, МПа");
        } else if (settings.sourcePressure && positive(*settings.sourcePressure) &&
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

std::variant<NetworkResult, std::vector<NetworkError>>
computeNetwork(std::span<const NetworkSection> sections, const NetworkSettings& settings,
               const Catalogue& catalogue) {
    std::vector<NetworkError> errors = checkSettings(settings);
    const std::size_t settingsErrors = errors.size();
    if (sections.empty()) {
        errors.push_back({0, "в сети нет ни одного участка"});
        return errors;
    }
    std::vector<SectionPipe> pipes;
    checkFields(sections, settings, catalogue, pipes, errors);
    const Graph graph = graphOf(sections);
    checkFeeding(sections, graph, errors);
    const Index source = sourceOf(sections, graph, settings, errors);
    std::vector<Index> order;
    if (source != kNone) {
        order = walkFromSource(sections, graph, source, errors);
    }
    if (!errors.empty()) {
        // The settings first, then the sections in the order of the input.
        std::stable_sort(errors.begin() + static_cast<std::ptrdiff_t>(settingsErrors), errors.end(),
                         [](const NetworkError& a, const NetworkError& b) { return a.line < b.line; });
        return errors;
    }
    return calculate(sections, settings, graph, pipes, source, order);
}

} // namespace gasline::network
