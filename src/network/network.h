#pragma once

// A gas network: a tree of sections from the source (a regulator station) to every consumer.
// Its sections are sized from a catalogue of real pipes and computed by the code's formulas
// (engineering/code_formulas.h), the same functions the check of one section uses. GUI-free,
// no recursion (a chain of 100 000 sections is a network like any other), memory linear in
// the number of sections.

#include "engineering/catalogue.h"
#include "network/network_input.h"
#include "network/network_tree.h"
#include "shared/fault.h"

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
    double designLength = 0;            // m
    double transitFlow = 0;             // nm³/h
    double designFlow = 0;              // nm³/h
    const CatalogueRow* pipe = nullptr; // the size chosen or given; null only without rows
    double internalDiameter = 0;        // mm
    double roughness = 0;               // cm, of the pipe's material
    double normalVelocity = 0;          // m/s at normal conditions
    double velocity = 0;                // m/s, normal conditions (low) or at the section's pressure
    double velocityLimit = 0;           // m/s; 0 where no velocity is checked (pressure exhausted)
    double reynolds = 0;
    codecheck::Friction friction{.regime = FlowRegime::Laminar, .lambda = 0, .roughnessReynolds = 0};
    // Friction drop: Pa (low) or P_start² − P_end² in MPa² (medium/high).
    double drop = 0;
    double head = 0; // Pa the section gains by rising (low); 0 medium/high
    // The specific loss the section was given: Pa/m (low), MPa²/m (medium/high).
    double specificLoss = 0;
    // At `from`: the loss from the source, Pa (low), or the absolute pressure, MPa (medium/high).
    double start = 0;
    double endPressure = 0;     // MPa absolute (medium/high); 0 low
    double averagePressure = 0; // MPa absolute, (start + end) / 2 (medium/high); 0 low
    double endLoss = 0;         // from the source to `to`: Pa (low), MPa (medium/high)
    double budgetUsedPercent = 0;
    SectionStatus status = SectionStatus::Ok;
};

// A node no section leaves: a consumer at the end of a path.
struct EndResult {
    std::string node;
    double loss = 0;        // Pa (low), MPa (medium/high)
    double endPressure = 0; // MPa absolute (medium/high)
    // What is left of the allowable loss: Pa (low), MPa (medium/high); negative over budget.
    double margin = 0;
    Index nodeIndex = kNone; // in the result's tree
};

struct NetworkResult {
    std::string source;
    NetworkTree tree;
    AllowableLoss allowable;
    std::vector<SectionResult> sections; // in input order
    std::vector<EndResult> ends;         // in the order of their sections in the input
    bool allOk() const;
};

// The settings a network cannot be computed without, checked before the sections: a
// medium/high network without its source pressure or allowable loss, a figure outside its
// range (the messages give the range) ...
std::vector<Fault> checkSettings(const NetworkSettings& settings);

// Checks that `sections` form one tree and computes it: flows, sizes from `catalogue`
// (from the source outward), the figures of every section and the ends. Errors instead
// when the input is not one tree or names what the catalogue does not have.
Checked<NetworkResult> computeNetwork(std::span<const NetworkSection> sections,
                                      const NetworkSettings& settings, const Catalogue& catalogue);

} // namespace gasline::network
