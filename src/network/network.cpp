#include "network/network.h"

#include "network/network_checks.h"
#include "network/section_sizing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace gasline::network {

namespace {

// A budget filled exactly by a sum of drops lands a hair above it in floating point; that
// hair must not turn a section over budget.
constexpr double kRoundingTolerance = 1e-9;

bool exceeds(double value, double limit) {
    return value > limit + kRoundingTolerance * std::abs(limit);
}

// The budget a section spends from: a low-pressure network's distribution and service
// sections each have their own; a medium/high network has one for the whole path.
constexpr std::size_t kBudgets = 2;

std::size_t budgetOf(const PreparedSection& section, bool low) {
    return low && section.part == SectionPart::Service ? 1 : 0;
}

// What the sections before a node have spent of each budget: Pa (low) or MPa² (medium/high).
using Spent = std::array<double, kBudgets>;

// What the consumers beyond a node draw, by set where they are dwellings: a section that takes
// them by simultaneity needs the flats of each set, not their flows at the nodes.
class DwellingsBeyond {
public:
    DwellingsBeyond(const NodeConsumers& consumers, std::size_t nodeCount) : sets_(consumers.setCount()) {
        if (!consumers.hasDwellings()) {
            return;
        }
        other_.resize(nodeCount);
        flats_.resize(nodeCount * sets_);
        nominalFlows_.resize(nodeCount * sets_);
        for (Index node = 0; node < nodeCount; ++node) {
            other_[node] = consumers.fullFlow(node);
            std::ranges::copy(consumers.flats(node),
                              flats_.begin() + static_cast<std::ptrdiff_t>(node * sets_));
            std::ranges::copy(consumers.nominalFlows(node),
                              nominalFlows_.begin() + static_cast<std::ptrdiff_t>(node * sets_));
        }
    }
    bool any() const { return !other_.empty(); }
    // Adds what a section from `start` to `end` carries on to `start`: its own loads and all
    // that is beyond its end.
    void carry(Index start, Index end, const PreparedSection& pipe) {
        other_[start] += pipe.load + pipe.pathLoad + other_[end];
        for (std::size_t set = 0; set < sets_; ++set) {
            flats_[start * sets_ + set] += flats_[end * sets_ + set];
            nominalFlows_[start * sets_ + set] += nominalFlows_[end * sets_ + set];
        }
    }
    // The simultaneous flow of what is beyond `end`, with the section's own load at it.
    SimultaneousFlow flowBeyond(Index end, const PreparedSection& pipe,
                                const SimultaneityTable& table) const {
        SimultaneousFlow flow{.section = 0, .terms = {}, .otherFlow = pipe.load + other_[end]};
        for (std::size_t set = 0; set < sets_; ++set) {
            const double flats = flats_[end * sets_ + set];
            if (flats > 0) {
                flow.terms.push_back({.set = set,
                                      .flats = flats,
                                      .coefficient = table.coefficient(set, flats),
                                      .nominalFlows = nominalFlows_[end * sets_ + set]});
            }
        }
        return flow;
    }

private:
    std::size_t sets_;
    std::vector<double> other_;
    std::vector<double> flats_;
    std::vector<double> nominalFlows_;
};

double total(const SimultaneousFlow& flow) {
    double sum = flow.otherFlow;
    for (const DwellingTerm& term : flow.terms) {
        sum += term.coefficient * term.nominalFlows;
    }
    return sum;
}

// `tree`: one tree from its source, ordered from it.
NetworkResult calculate(std::span<const PreparedSection> sections, const NetworkSettings& settings,
                        NetworkTree tree, const NodeConsumers& consumers, const LoadTables* tables) {
    const bool low = settings.pressureClass == NetworkPressure::Low;
    NetworkResult result;
    result.allowable = allowableLossOf(settings);
    result.serviceAllowable = serviceAllowableLossOf(settings);
    result.sections.resize(sections.size());
    const std::span<const Index> order = tree.order;

    // From the ends inward: what each section carries on, and, within its budget, the longest
    // way from its start to an end through it and the worst loss of head on the way (the most
    // negative sum of what the descending sections lose; what rising ones gain is not counted
    // on). Kept apart from the results, which the pass outward then writes once: in a large
    // network they lie far beyond the processor's cache.
    struct Beyond {
        double consumed = 0;
        Spent longest{};
        Spent worstHead{};
    };
    struct Through {
        double transitFlow = 0;
        double longest = 0;
        double worstHead = 0;
    };
    std::vector<Beyond> beyond(tree.nodeCount());
    if (!consumers.empty()) {
        for (Index node = 0; node < tree.nodeCount(); ++node) {
            beyond[node].consumed = consumers.ownFlow(node, tables->simultaneity);
        }
    }
    DwellingsBeyond dwellings(consumers, tree.nodeCount());
    std::vector<Through> through(sections.size());
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
        const Index i = *at;
        const PreparedSection& pipe = sections[i];
        const std::size_t budget = budgetOf(pipe, low);
        const Beyond& end = beyond[tree.to[i]];
        Through& t = through[i];
        if (dwellings.any() && (pipe.part == SectionPart::Service || settings.simultaneityOnDistribution)) {
            SimultaneousFlow flow = dwellings.flowBeyond(tree.to[i], pipe, tables->simultaneity);
            flow.section = i;
            t.transitFlow = total(flow);
            result.sections[i].simultaneous = true;
            result.simultaneous.push_back(std::move(flow));
        } else {
            t.transitFlow = pipe.load + end.consumed;
        }
        t.longest = pipe.designLength + end.longest[budget];
        t.worstHead = (low ? std::min(codecheck::hydrostaticHead(pipe.rise, settings.density), 0.0) : 0.0) +
                      end.worstHead[budget];
        Beyond& start = beyond[tree.from[i]];
        start.consumed += t.transitFlow + pipe.pathLoad;
        if (dwellings.any()) {
            dwellings.carry(tree.from[i], tree.to[i], pipe);
        }
        start.longest[budget] = std::max(start.longest[budget], t.longest);
        start.worstHead[budget] = std::min(start.worstHead[budget], t.worstHead);
    }

    // From the source outward: each section sized on what the sections before it left of its
    // budget. A node's state is its loss from the source (Pa, low) or its pressure (MPa), and
    // what the sections before it spent of each budget. The sizing sees a section that
    // overspends (no size fits, or the size given is too small) spend only its share, so that
    // the sections beyond it get the sizes their own flows need; their figures are the real ones.
    const Hydraulics hydraulics{settings.pressureClass, settings.density, settings.viscosity};
    const double sourcePressure = low ? 0 : *settings.sourcePressure;
    const double sourceSquared = sourcePressure * sourcePressure;
    const Spent budgets = low ? Spent{result.allowable.loss, result.serviceAllowable.loss}
                              : Spent{sourceSquared - std::pow(sourcePressure - result.allowable.loss, 2), 0};
    struct NodeState {
        double state = 0;
        Spent spent{}; // really
        // As the sizing sees it, where a section before the node overspent.
        bool overspentBefore = false;
        Spent sizingSpent{};
    };
    std::vector<NodeState> nodes(tree.nodeCount());
    nodes[tree.source].state = sourcePressure;
    for (const Index i : order) {
        SectionResult& r = result.sections[i];
        const PreparedSection& pipe = sections[i];
        const std::size_t budget = budgetOf(pipe, low);
        const NodeState& from = nodes[tree.from[i]];
        // A distribution section's end starts the service budget afresh.
        NodeState to = from;
        to.spent[1] = budget == 1 ? from.spent[1] : 0;
        to.sizingSpent[1] = budget == 1 ? from.sizingSpent[1] : 0;

        r.allowance = pipe.allowance;
        r.designLength = pipe.designLength;
        r.transitFlow = through[i].transitFlow;
        r.designFlow = r.transitFlow + settings.pathFactor * pipe.pathLoad;
        const double inletFlow = r.transitFlow + pipe.pathLoad;
        r.specificLoss =
            (budgets[budget] - from.sizingSpent[budget] + through[i].worstHead) / through[i].longest;
        const double sizingStart = low || !from.overspentBefore
                                       ? from.state
                                       : std::sqrt(std::max(sourceSquared - from.sizingSpent[0], 0.0));
        const Choice choice =
            pipe.given != nullptr
                ? Choice{pipe.given,
                         hydraulics.on(r.designFlow, inletFlow, pipe.given->internalDiameter, pipe,
                                       sizingStart),
                         true}
                : chooseSize(hydraulics, r.designFlow, inletFlow, pipe, sizingStart, r.specificLoss);
        // The drop does not depend on the start; the velocity of medium/high pressure does.
        const SizeFigures f =
            low || from.state == sizingStart
                ? choice.figures
                : hydraulics.on(r.designFlow, inletFlow, choice.row->internalDiameter, pipe, from.state);
        const double share = std::max(r.specificLoss, 0.0) * pipe.designLength;
        const bool overShare = exceeds(f.drop, share);
        r.pipe = choice.row;
        r.smallestAllowed = pipe.belowSmallest ? &pipe.rows.front() : nullptr;
        r.internalDiameter = choice.row->internalDiameter;
        r.roughness = pipe.roughness;
        r.normalVelocity = f.normalVelocity;
        r.velocity = f.velocity;
        r.velocityLimit = f.velocityLimit;
        r.reynolds = f.reynolds;
        r.friction = f.friction;
        r.drop = f.drop;
        r.start = from.state;
        if (low) {
            r.head = codecheck::hydrostaticHead(pipe.rise, settings.density);
            r.endLoss = from.state + r.drop - r.head;
            to.state = r.endLoss;
            to.spent[budget] += r.drop - r.head;
            r.budgetUsedPercent = to.spent[budget] / budgets[budget] * 100;
        } else {
            r.endPressure = f.endPressure;
            r.averagePressure = f.averagePressure;
            r.endLoss = sourcePressure - r.endPressure;
            to.state = r.endPressure;
            to.spent[0] = sourceSquared - r.endPressure * r.endPressure;
            r.budgetUsedPercent = to.spent[0] / budgets[0] * 100;
        }
        if (from.overspentBefore || overShare) {
            to.overspentBefore = true;
            to.sizingSpent[budget] = from.sizingSpent[budget] + std::min(r.drop, share) - r.head;
        } else {
            to.sizingSpent = to.spent;
        }
        nodes[tree.to[i]] = to;
        r.status = !choice.fits ? SectionStatus::NoSize
                   : (pipe.given != nullptr && overShare) || f.exhausted || exceeds(r.budgetUsedPercent, 100)
                       ? SectionStatus::LossOverBudget
                   : r.velocityLimit > 0 && exceeds(r.velocity, r.velocityLimit)
                       ? SectionStatus::VelocityOverLimit
                       : SectionStatus::Ok;
    }

    const auto isEnd = [&tree](Index node) { return tree.isEnd(node); };
    result.ends.reserve(static_cast<std::size_t>(std::count_if(tree.to.begin(), tree.to.end(), isEnd)));
    // An end's figures are its node's state, which its one feeder left: the results of a large
    // network are not read again. Its name is fetched some sections ahead:
    // the ends lie among the sections too irregularly for the processor to foresee the reads,
    // and without it this pass took half as long again on 100 000 random-tree sections.
    constexpr std::size_t kFetchAhead = 16;
    for (std::size_t i = 0; i < tree.to.size(); ++i) {
        if (i + kFetchAhead < tree.to.size()) {
            __builtin_prefetch(&tree.nodeNames[tree.to[i + kFetchAhead]]);
        }
        const Index node = tree.to[i];
        if (isEnd(node)) {
            const NodeState& state = nodes[node];
            const bool throughService = low && sections[i].part == SectionPart::Service;
            result.ends.push_back({.node = tree.nodeNames[node],
                                   .loss = low ? state.state : sourcePressure - state.state,
                                   .endPressure = low ? 0 : state.state,
                                   .margin = low ? budgets[0] - state.spent[0]
                                                 : result.allowable.loss - (sourcePressure - state.state),
                                   .throughService = throughService,
                                   .serviceLoss = throughService ? state.spent[1] : 0,
                                   .serviceMargin = throughService ? budgets[1] - state.spent[1] : 0,
                                   .nodeIndex = node});
        }
    }
    std::ranges::sort(result.simultaneous, {}, &SimultaneousFlow::section);
    result.consumers.assign(consumers.flows().begin(), consumers.flows().end());
    result.source = tree.nodeNames[tree.source];
    result.tree = std::move(tree);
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

bool NetworkResult::allOk() const {
    return std::all_of(sections.begin(), sections.end(),
                       [](const SectionResult& section) { return section.status == SectionStatus::Ok; });
}

Checked<NetworkResult> computeNetwork(std::span<const NetworkSection> sections,
                                      const NetworkSettings& settings, const Catalogue& catalogue,
                                      const ConsumerLoads& loads) {
    std::vector<Fault> errors = checkSettings(settings);
    const std::size_t settingsErrors = errors.size();
    if (sections.empty()) {
        errors.push_back({0, "в сети нет ни одного участка"});
        return errors;
    }
    Prepared prepared = prepare(sections, settings, catalogue, errors);
    // The ids are handed over, their memory freed before the calculation needs its own.
    checkIds(sections, std::exchange(prepared.ids, {}), errors);
    NetworkTree tree = graphOf(sections);
    checkFeeding(sections, tree, errors);
    checkParts(sections, tree, errors);
    if (const Index source = sourceOf(sections, tree, settings, errors); source != kNone) {
        orderFromSource(tree, source);
        checkConnected(sections, tree, errors);
    }
    if (!errors.empty()) {
        // The settings first, then the sections in the order of the input.
        std::stable_sort(errors.begin() + static_cast<std::ptrdiff_t>(settingsErrors), errors.end(),
                         [](const Fault& a, const Fault& b) { return a.line < b.line; });
        return errors;
    }
    static const LoadTables kNoTables;
    Checked<NodeConsumers> consumers = NodeConsumers::of(
        loads.consumers, tree, loads.tables != nullptr ? *loads.tables : kNoTables, settings);
    if (!consumers.ok()) {
        if (!loads.source.empty()) {
            return faultWithin(loads.source, consumers.faults());
        }
        return consumers.faults();
    }
    return calculate(prepared.sections, settings, std::move(tree), consumers.value(), loads.tables);
}

} // namespace gasline::network
