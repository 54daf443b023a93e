#pragma once

// The code's formulas as a calculation note writes them, with the section's numbers put in:
// the check of one section and the network's first section are shown the same way.

#include "engineering/code_formulas.h"

#include <string>

namespace gasline::notes {

// "Re = Q/(9π·d·ν) = …", d in cm.
std::string reynoldsLine(double flow, double diameterMm, double viscosity, double reynolds);
// Why the flow is in its regime: Re and, past 4000, Re·n/d against their limits.
std::string regimeReasoning(double reynolds, const codecheck::Friction& friction, double roughness,
                            double diameterMm);
// λ by the formula of its regime, ending in `lambda` as the note's table writes it.
std::string lambdaFormula(double reynolds, const codecheck::Friction& friction, double roughness,
                          double diameterMm, const std::string& lambda);
// l = L·(1 + a/100), the allowance for local resistances in %.
std::string designLengthLine(double length, double allowancePercent, double designLength);
// ΔP = 626.1·λ·Q²·ρ·l/d⁵ (low pressure) or P₁² − P₂² = 1.2687·10⁻⁴·λ·Q²·ρ·l/d⁵ (medium and
// high), ending in `drop`, already written with its unit.
std::string frictionDropLine(NetworkPressure pressureClass, const std::string& lambda, double flow,
                             double density, double designLength, double diameterMm, const std::string& drop);
// v = Q/(π·d²/4·3600) at normal conditions.
std::string velocityLine(double flow, double diameterMm, double velocity);

} // namespace gasline::notes
