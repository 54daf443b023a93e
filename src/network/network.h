#pragma once

// A gas network: a tree of sections from the source (a regulator station) to every consumer.
// Its sections are sized from a catalogue of real pipes and computed by the code's formulas
// (engineering/code_formulas.h), the same functions the check of one section uses. GUI-free,
// no recursion (a chain of 100 000 sections is a network like any other), memory linear in
// the number of sections.

#include "engineering/catalogue.h"
#include "network/consumers.h"
#include "network/network_input.h"
#include "network/network_tree.h"
#include "shared/fault.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::network {

enum class SectionStatus { Ok, NoSize, VelocityOverLimit, LossOverBudget };
// "ok", "нет размера", "скорость сверх предельной", "потери сверх допустимых".
std::string_view statusText(SectionStatus status);

struct SectionResult {
    double allowance = 0;               // % for local resistances, as taken
    double designLength = 0;            // m
    double transitFlow = 0;             // nm³/h
    double designFlow = 0;              // nm³/h
    const CatalogueRow* pipe = nullptr; // the size chosen or given; null only without rows
    // The smallest size the calculation may choose, where the size given is smaller; else null.
    const CatalogueRow* smallestAllowed = nullptr;
    double internalDiameter = 0; // mm
    double roughness = 0;        // cm, of the pipe's material
    double normalVelocity = 0;   // m/s at normal conditions
    // m/s of all that enters the section (transit and path load), at normal conditions (low)
    // or at the section's pressure.
    double velocity = 0;
    double velocityLimit = 0; // m/s; 0 where none holds (underground, or the pressure exhausted)
    double reynolds = 0;
    codecheck::Friction friction{.regime = FlowRegime::Laminar, .lambda = 0, .roughnessReynolds = 0};
    // Friction drop: Pa (low) or P_start² − P_end² in MPa² (medium/high).
    double drop = 0;
    double head = 0; // Pa the section gains by rising (low); 0 medium/high
    // The specific loss the section was given: Pa/m (low), MPa²/m (medium/high): what is left
    // of its part's budget, less the worst loss of head ahead, over the longest way ahead.
    double specificLoss = 0;
    // At `from`: the loss from the source, Pa (low), or the absolute pressure, MPa (medium/high).
    double start = 0;
    double endPressure = 0;       // MPa absolute (medium/high); 0 low
    double averagePressure = 0;   // MPa absolute, (start + end) / 2 (medium/high); 0 low
    double endLoss = 0;           // from the source to `to`: Pa (low), MPa (medium/high)
    double budgetUsedPercent = 0; // of its part's budget at `to` (low); of the one budget (medium/high)
    SectionStatus status = SectionStatus::Ok;
    // Its design flow takes the dwellings beyond it by the coefficients of simultaneity.
    bool simultaneous = false;
};

// A node no section leaves: a consumer at the end of a path.
struct EndResult {
    std::string node;
    double loss = 0;        // from the source: Pa (low), MPa (medium/high)
    double endPressure = 0; // MPa absolute (medium/high)
    // What is left of the allowable loss: Pa (low: of the distribution budget), MPa
    // (medium/high); negative over budget.
    double margin = 0;
    // Low pressure, on a path through service sections: their loss, and what is left of their
    // budget, Pa.
    bool throughService = false;
    double serviceLoss = 0;
    double serviceMargin = 0;
    // The least left of the budgets its path spends from.
    double leastMargin() const { return throughService ? std::min(margin, serviceMargin) : margin; }
    Index nodeIndex = kNone; // in the result's tree
};

struct NetworkResult {
    std::string source;
    NetworkTree tree;
    AllowableLoss allowable;        // of the distribution sections (low), of the whole path (medium/high)
    AllowableLoss serviceAllowable; // of the service sections (low)
    std::vector<SectionResult> sections; // in input order
    std::vector<EndResult> ends;         // in the order of their sections in the input
    std::vector<ConsumerFlow> consumers; // in input order
    // For each section whose design flow takes dwellings by simultaneity, how, in input order.
    std::vector<SimultaneousFlow> simultaneous;
    bool allOk() const;
};

// The consumers at the nodes, with the tables their flows are worked out by; none by default.
struct ConsumerLoads {
    std::span<const Consumer> consumers;
    const LoadTables* tables = nullptr; // required with consumers
    // The file the consumers were read from, when it is not the sections' own: their faults
    // are then named within it, as their lines are its.
    std::string_view source = {};
};

// The settings a network cannot be computed without, checked before the sections: a
// medium/high network without its source pressure or allowable loss, a figure outside its
// range (the messages give the range) ...
std::vector<Fault> checkSettings(const NetworkSettings& settings);

// Checks that `sections` form one tree and computes it: flows (the sections' loads and the
// consumers'), sizes from `catalogue` (from the source outward), the figures of every section
// and the ends. Errors instead when the input is not one tree, names what the catalogue does
// not have, or a consumer is not what the tables know.
Checked<NetworkResult> computeNetwork(std::span<const NetworkSection> sections,
                                      const NetworkSettings& settings, const Catalogue& catalogue,
                                      const ConsumerLoads& loads = {});

} // namespace gasline::network
