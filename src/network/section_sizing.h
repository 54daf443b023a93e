#pragma once

// One section on one pipe by the code's formulas, and the choice of its size: the smallest
// catalogue row, from the smallest size allowed, that keeps within the specific loss it is
// given and, above ground and indoors, within its velocity limit.

#include "engineering/catalogue.h"
#include "engineering/code_formulas.h"
#include "network/network_input.h"

#include <span>

namespace gasline::network {

// What the calculation needs of a section, gathered while it is checked: the input's records
// are several times larger, and a large network is read once instead of in every pass.
struct PreparedSection {
    // The rows it may be given, of its material from its smallest size allowed, smallest
    // internal diameter first.
    std::span<const CatalogueRow> rows;
    const CatalogueRow* given = nullptr; // the input's size; null: the calculation chooses
    bool belowSmallest = false;          // the size given is smaller than the smallest allowed
    double roughness = 0;                // cm
    double allowance = 0;                // % for local resistances, as taken
    double designLength = 0;             // m
    double load = 0;
    double pathLoad = 0;
    double rise = 0;
    SectionPart part = SectionPart::Distribution;
    bool velocityLimited = false; // above ground or indoors
};

// What the code's formulas give one section on one internal diameter.
struct SizeFigures {
    double normalVelocity = 0; // m/s at normal conditions
    // Of the flow entering the section: normal (low) or at the section's average pressure.
    double velocity = 0;
    double velocityLimit = 0; // 0: no limit (underground, or the pressure exhausted)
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

    // The figures of `pipe` with `designFlow` on `diameter` (mm), from `startPressure` (MPa
    // absolute, medium/high); its velocity is that of `inletFlow`, all that enters it.
    SizeFigures on(double designFlow, double inletFlow, double diameter, const PreparedSection& pipe,
                   double startPressure) const;
};

struct Choice {
    const CatalogueRow* row;
    SizeFigures figures;
    bool fits;
};

// The smallest row whose friction per design metre keeps within `specificLoss` and whose
// velocity keeps within its limit, if it has one; the largest row when none does.
Choice chooseSize(const Hydraulics& hydraulics, double designFlow, double inletFlow,
                  const PreparedSection& pipe, double startPressure, double specificLoss);

} // namespace gasline::network
