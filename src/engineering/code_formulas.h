#pragma once

// The hydraulic formulas of СП 42-101-2003, one quantity each, as pure functions of numbers:
// no tables, no texts, no allocation, so that a page check, the batch tool and a network of
// many thousand sections can share them.
//
// Units: Q gas flow at normal conditions, nm³/h; d internal diameter, mm (cm inside the
// code's formulas); ν kinematic viscosity, m²/s; n equivalent roughness, cm; ρ density,
// kg/m³; l design length, m; pressures absolute, MPa; a low-pressure loss in Pa, a
// medium/high-pressure loss in MPa.

namespace gasline {

enum class NetworkPressure { Low, MediumHigh };
enum class FlowRegime { Laminar, Critical, Smooth, Rough };

namespace codecheck {

inline constexpr double kAtmosphericPressure = 0.101325;       // P₀, MPa
inline constexpr double kLowPressureFactor = 626.1;            // ΔP in Pa
inline constexpr double kMediumHighPressureFactor = 1.2687e-4; // P₁² − P₂² in MPa²
inline constexpr double kLaminarLimit = 2000;
inline constexpr double kCriticalLimit = 4000;
inline constexpr double kSmoothWallLimit = 23; // Re·n/d
inline constexpr double kBlasiusLimit = 100000;
inline constexpr double kGravity = 9.81;     // g, m/s²
inline constexpr double kAirDensity = 1.293; // air at normal conditions, kg/m³

// Wall of a pipe named by its outer diameter and SDR, dн/SDR rounded up to 0.1 mm.
double polyethyleneWall(double outerDiameter, double sdr);
// Re = Q / (9π·d·ν), d in cm.
double reynoldsNumber(double flow, double diameterMm, double viscosity);

struct Friction {
    FlowRegime regime;
    double lambda;
    double roughnessReynolds; // Re·n/d
};
// Laminar up to Re 2000 (λ = 64/Re), critical up to 4000 (λ = 0.0025·Re^0.333), hydraulically
// smooth while Re·n/d < 23 (λ = 0.3164/Re^0.25 up to Re 100000, 1/(1.82·lg Re − 1.64)² above),
// otherwise rough (λ = 0.11·(n/d + 68/Re)^0.25).
Friction frictionFactor(double reynolds, double roughnessCm, double diameterMm);

// l = L·(1 + allowance/100), the allowance for local resistances in %.
double designLength(double length, double allowancePercent);
// ΔP = 626.1·λ·Q²·ρ·l/d⁵, Pa.
double lowPressureDrop(double lambda, double flow, double density, double designLength, double diameterMm);
// P₁² − P₂² = 1.2687·10⁻⁴·λ·Q²·ρ·l/d⁵, MPa².
double squaredPressureDifference(double lambda, double flow, double density, double designLength,
                                 double diameterMm);
// The hydrostatic head of low-pressure gas lighter than air: ΔPг = g·Δz·(ρвозд − ρ), Pa, what
// the gas gains by rising Δz metres (negative falling), taken from the loss.
double hydrostaticHead(double rise, double density);
// Q / (π·d²/4·3600), m/s at normal conditions.
double velocity(double flow, double diameterMm);
// The velocity at the network's pressure: low-pressure gas stays at about P₀.
double velocityAtPressure(double normalVelocity, NetworkPressure pressureClass, double averagePressure);
// 7 m/s low pressure, 15 m/s medium (gauge up to 0.3 MPa), 25 m/s high.
double velocityLimit(NetworkPressure pressureClass, double averagePressure);

// B, m and m1 of the design-diameter formula, a property of the pipe material.
struct MaterialCoefficients {
    double b;
    double m;
    double m1;
};
// A of the design-diameter formula: 10⁶/(162π²) ≈ 626 low pressure (Pa), P₀/(162π²·Pm)
// medium/high (MPa).
double designCoefficient(NetworkPressure pressureClass, double averagePressure);
// d = 10·(A·B·ρ·Q^m / ΔPуд)^(1/m1), mm.
double designDiameter(double coefficientA, const MaterialCoefficients& material, double density, double flow,
                      double specificLoss);

} // namespace codecheck
} // namespace gasline
