#pragma once

// One section on one pipe by the code's formulas, and the choice of its size: the smallest
// catalogue row that keeps within the specific loss it is given and within its velocity limit.

#include "engineering/catalogue.h"
#include "engineering/code_formulas.h"

#include <span>

namespace gasline::network {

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

// What the code's formulas give one section on one internal diameter.
struct SizeFigures {
    double normalVelocity = 0; // m/s at normal conditions
    double velocity = 0;       // the checked one: normal (low) or at the section's average pressure
    double velocityLimit = 0;
    double reynolds = 0;
    codecheck::Friction friction{.regime = FlowRegime::Laminar, .lambda = 0, .roughnessReynolds = 0};
    double drop = 0;            // Pa (low), MPa² (medium/high)
    double endPressure = 0;     // MPa (medium/high)
    double averagePressure = 0; // MPa (medium/high)
    // Medium/high: the start pressure cannot carry the drop; no end pressure, no velocity.
    bool exhausted = false;
};

struct Hydraulics {
    NetworkPressure pressureClass;
    double density;
    double viscosity;

    // The figures of `pipe` with `flow` on `diameter` (mm), from `startPressure` (MPa
    // absolute, medium/high).
    SizeFigures on(double flow, double diameter, const PreparedSection& pipe, double startPressure) const;
};

struct Choice {
    const CatalogueRow* row;
    SizeFigures figures;
    bool fits;
};

// The smallest row whose friction per design metre keeps within `specificLoss` and whose
// velocity keeps within its limit; the largest row when none does.
Choice chooseSize(const Hydraulics& hydraulics, double flow, const PreparedSection& pipe,
                  double startPressure, double specificLoss);

} // namespace gasline::network
