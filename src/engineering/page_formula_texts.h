#pragma once

// The engineering formulas of the program, in the formula language, with the fixed values
// they take as text. Both pages compute with the same texts; the diameter page hands its
// pressure-drop formula to the velocity page when the network category changes.
//
// Units: Q gas flow at normal conditions, nm³/h; d internal diameter, mm; p and P average
// absolute pressure, MPa; ρ density at standard conditions, kg/m³; L design length, m.
namespace gasline::formulas {

// Gas velocity, m/s: Q = %1, d = %2 (and p = %3 at the network pressure).
inline constexpr const char* kVelocityAtNormalConditions = "%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)";
inline constexpr const char* kVelocityAtNetworkPressure =
    "(%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)) / 10 / %3";
// The diameter page's velocity until a category is chosen; equals the normal-conditions
// velocity up to the last digits of a double.
inline constexpr const char* kVelocityBeforeCategoryChoice = "%1/3600/pi/%2 / %2*4000000";

// The highest velocity a network allows, m/s: low pressure, and medium or high pressure.
inline constexpr const char* kLowPressureVelocityLimit = "7";
inline constexpr const char* kMediumHighPressureVelocityLimit = "15";

// Reynolds number: Q = %1, d = %2, kinematic viscosity ν = %3 (m²/s).
inline constexpr const char* kReynoldsNumber = "(0.0354 * %1) / (%2/10) / %3";
inline constexpr const char* kKinematicViscosity = "0.0000145";

// Friction factor λ from the Reynolds number %1: above the threshold, and up to it.
inline constexpr double kReynoldsThreshold = 100000;
inline constexpr const char* kTurbulentFrictionFactor = "1/((1.82*lg(%1)-1.64)^2)";
inline constexpr const char* kSmoothPipeFrictionFactor = "0.3164/%1^0.25";

// Pressure drop over the design length: λ = %1, Q = %2, ρ = %3, L = %4, d = %5, and %6 the
// pressure constant. Low pressure: ΔP in Pa. Medium/high pressure: P1² − P2² in MPa².
inline constexpr const char* kLowPressureDrop = "626.1 * %1 * (%2^2) * %3 * %4 / ((%5/10)^5)";
inline constexpr const char* kMediumHighPressureDrop =
    "%6 * %1 * %2^2 * %3 * %4*1.1 / 81 /pi/pi/((%5*0.1)^5)";
inline constexpr const char* kPressureConstant = "0.151325";

// Specific allowable loss ΔP/(1.1·L): ΔP = %1, L = %2.
inline constexpr const char* kSpecificAllowableLoss = "%1 / (1.1 * %2)";

// Coefficient A of the medium/high-pressure network from the pressure P = %1.
inline constexpr const char* kPressureCoefficient = "(0.101325/(%1*162*pi^2))*10^0";
// Coefficient A of the low-pressure networks: a fixed text, not a computed value.
inline constexpr const char* kLowPressureCoefficient = "626";

// Design internal diameter, mm: d = 10·(A·B·ρ·Q^m / (ΔP/(1.1·L)))^(1/m1) with A = %1,
// B = %2, ρ = %3, Q = %4, m = %5, the specific allowable loss %6 and m1 = %7.
inline constexpr const char* kDesignDiameter =
    "(((( %1 * %2 * %3) * ( %4 ^ %5 )) / ( %6))  ^ ( 1 / %7)) * 10";

} // namespace gasline::formulas
