#include "network/network.h"

#include "network/network_checks.h"
#include "network/section_sizing.h"

#include <algorithm>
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

// `tree`: one tree from its source, ordered from it.
NetworkResult calculate(std::span<const PreparedSection> sections, const NetworkSettings& settings,
                        NetworkTree tree) {
    const bool low = settings.pressureClass == NetworkPressure::Low;
    NetworkResult result;
    result.allowable = allowableLossOf(settings);
    result.sections.resize(sections.size());
    const std::span<const Index> order = tree.order;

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
    std::vector<Beyond> beyond(tree.nodeCount());
    std::vector<Through> through(sections.size());
    for (auto at = order.rbegin(); at != order.rend(); ++at) {
        const Index i = *at;
        const Beyond end = beyond[tree.to[i]];
        Through& t = through[i];
        t.transitFlow = sections[i].load + end.consumed;
        t.longest = sections[i].designLength + end.longest;
        Beyond& start = beyond[tree.from[i]];
        start.consumed += t.transitFlow + sections[i].pathLoad;
        start.longest = std::max(start.longest, t.longest);
    }

    // From the source outward: each section sized on what the sections before it left of the
    // budget. The state of a node is its loss from the source (Pa, low) or its pressure (MPa).
    const Hydraulics hydraulics{settings.pressureClass, settings.density, settings.viscosity};
    const double sourcePressure = low ? 0 : *settings.sourcePressure;
    const double sourceSquared = sourcePressure * sourcePressure;
    const double allowable = result.allowable.loss;
    const double budget = low ? allowable : sourceSquared - std::pow(sourcePressure - allowable, 2);
    std::vector<double> nodeState(tree.nodeCount(), 0);
    nodeState[tree.source] = sourcePressure;
    for (const Index i : order) {
        SectionResult& r = result.sections[i];
        const PreparedSection& pipe = sections[i];
        const double start = nodeState[tree.from[i]];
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
        r.roughness = pipe.roughness;
        r.normalVelocity = f.normalVelocity;
        r.velocity = f.velocity;
        r.velocityLimit = f.velocityLimit;
        r.reynolds = f.reynolds;
        r.friction = f.friction;
        r.drop = f.drop;
        r.start = start;
        if (low) {
            r.head = codecheck::hydrostaticHead(pipe.rise, settings.density);
            r.endLoss = start + r.drop - r.head;
            r.budgetUsedPercent = r.endLoss / budget * 100;
            nodeState[tree.to[i]] = r.endLoss;
        } else {
            r.endPressure = f.endPressure;
            r.averagePressure = f.averagePressure;
            r.endLoss = sourcePressure - r.endPressure;
            r.budgetUsedPercent = (sourceSquared - r.endPressure * r.endPressure) / budget * 100;
            nodeState[tree.to[i]] = r.endPressure;
        }
        r.status = !choice.fits                                       ? SectionStatus::NoSize
                   : exceeds(r.velocity, r.velocityLimit)             ? SectionStatus::VelocityOverLimit
                   : f.exhausted || exceeds(r.budgetUsedPercent, 100) ? SectionStatus::LossOverBudget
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
            const double state = nodeState[node];
            const double loss = low ? state : sourcePressure - state;
            result.ends.push_back({.node = tree.nodeNames[node],
                                   .loss = loss,
                                   .endPressure = low ? 0 : state,
                                   .margin = allowable - loss,
                                   .nodeIndex = node});
        }
    }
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
                                      const NetworkSettings& settings, const Catalogue& catalogue) {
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
    return calculate(prepared.sections, settings, std::move(tree));
}

} // namespace gasline::network
