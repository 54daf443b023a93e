#pragma once

// The page's quick method on the checked section, evaluated from the very formula texts
// the pages compute with, so that the calculation note can set both methods side by side.

#include "engineering/code_check.h"

#include <optional>

namespace gasline {

struct PageMethodFigures {
    std::optional<double> coefficientA;
    std::optional<double> specificLoss;   // daPa/m or MPa/m, as typed
    std::optional<double> designDiameter; // mm
    std::optional<double> reynolds;       // rounded to 0.01, as the page shows it
    bool turbulentFormula = false;        // Re above the page's threshold
    std::optional<double> lambda;
    std::optional<double> pressureDrop; // Pa low, MPa² medium/high
    std::optional<double> velocity;     // m/s, at the average pressure for medium/high
    double velocityLimit = 0;           // m/s
};

// Empty figures where a formula fails on the section's numbers.
PageMethodFigures pageMethodFigures(const CodeCheckInput& input);

} // namespace gasline
