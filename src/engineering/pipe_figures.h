#pragma once

// The figures of one pipe on one internal diameter by the code's formulas: what a check of
// a section computes for its own pipe and for every size it weighs, and what a network
// computes for each of its sections. Plain numbers in, plain numbers out, no allocation.

#include "engineering/code_formulas.h"

namespace gasline {

// What stays the same for every diameter weighed for one section.
struct PipeConditions {
    NetworkPressure pressureClass = NetworkPressure::Low;
    double flow = 0;          // nm³/h
    double density = 0;       // kg/m³
    double pressure = 0;      // average absolute, MPa (medium/high only)
    double viscosity = 0;     // m²/s
    double roughness = 0;     // cm
    double designLength = 0;  // m, with the allowance for local resistances
    double allowableLoss = 0; // Pa low, MPa medium/high
    double velocityLimit = 0; // m/s
};

struct DiameterFigures {
    double diameter = 0; // internal, mm
    double velocity = 0; // normal conditions, m/s
    double velocityAtPressure = 0;
    double reynolds = 0;
    codecheck::Friction friction{};
    double squaredDifference = 0; // MPa², medium/high only
    double pressureDrop = 0;      // Pa low, MPa medium/high
    double lossPercent = 0;
    bool lossPasses = false;
    bool velocityPasses = false;
};

DiameterFigures pipeFigures(const PipeConditions& conditions, double internalDiameter);

} // namespace gasline
