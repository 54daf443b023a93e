#pragma once

#include "engineering/flow_regime.h"
#include "engineering/formula_run.h"
#include "engineering/network_categories.h"
#include "engineering/rounded_result.h"

#include <optional>
#include <string>

namespace gasline {

// What the velocity page's formulas read at Calculate: the shared values of its own fields
// and of the diameter page's (a number, or the start text), and the pressure class of the
// category last chosen on the diameter page.
struct VelocityReadings {
    TData flow;
    TData diameter;
    TData pressure;
    TData density;
    TData length;
    TData allowableLoss;
    const PressureClass* pressureClass = &lowPressureClass();
};

// One calculation of the velocity page. Each step runs whether or not the one before it
// computed; every failed step shows the page's box once.
struct VelocityResult {
    std::optional<RoundedResult> velocity; // m/s, "over" above the class's limit
    FlowRegimeResult flow;
    std::optional<double> specificLoss; // rounded to 0.000001
    int failedSteps = 0;
};

class VelocityCalculation {
public:
    VelocityCalculation();
    VelocityResult calculate(const VelocityReadings& readings);

private:
    FormulaRun velocity_;
    FlowRegimeCalculation flowRegime_;
    FormulaRun specificLoss_;
};

} // namespace gasline
