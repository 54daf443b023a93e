#pragma once

#include "engineering/formula_run.h"
#include "engineering/rounded_result.h"

#include <optional>
#include <string_view>

namespace gasline {

// The steps from a pipe diameter to the pressure drop, in the order both pages run them.
enum class FlowStep { ReynoldsNumber, FrictionFactor, PressureDrop };

// What the Reynolds number, the friction factor and the pressure drop read.
struct FlowRegimeReadings {
    TData flow;     // nm³/h
    TData diameter; // mm: the standard size text, or the velocity page's diameter
    TData density;  // kg/m³
    TData length;   // m
    std::string_view pressureDropFormula;
    // The diameter page computes the friction factor from the Reynolds number as its field
    // shows it (rounded to 0.01); the velocity page from the unrounded one.
    bool frictionFromShownReynolds;
    // The velocity page runs the friction factor also after a failed Reynolds number (it
    // then fails as well); the diameter page derives nothing from a failed one.
    bool frictionAfterFailedReynolds;
};

struct FlowRegimeResult {
    std::optional<RoundedResult> reynolds; // rounded to 0.01, "over" above 100000
    std::optional<double> frictionFactor;
    std::optional<double> pressureDrop; // rounded to 0.000001
    // The steps that were run and failed, in order.
    std::vector<FlowStep> failed;
};

// Reynolds number → flow regime → friction factor → pressure drop. The regime is decided on
// the Reynolds number as shown: above 100000 the turbulent formula, up to it the smooth-pipe one.
class FlowRegimeCalculation {
public:
    FlowRegimeCalculation();
    FlowRegimeResult calculate(const FlowRegimeReadings& readings);

private:
    FormulaRun reynolds_;
    FormulaRun frictionFactor_;
    FormulaRun pressureDrop_;
};

} // namespace gasline
