#include "engineering/code_formulas.h"

#include <cmath>
#include <numbers>

namespace gasline::codecheck {

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

double polyethyleneWall(double outerDiameter, double sdr) {
    // The quotient of two decimals lands a hair above a whole tenth (176/17.6); that tenth
    // must not round up to the next.
    constexpr double kTolerance = 1e-9;
    return std::ceil(outerDiameter / sdr * 10 - kTolerance) / 10;
}

double reynoldsNumber(double flow, double diameterMm, double viscosity) {
    return flow / (9 * kPi * (diameterMm / 10) * viscosity);
}

Friction frictionFactor(double reynolds, double roughnessCm, double diameterMm) {
    const double d = diameterMm / 10;
    const double roughnessReynolds = reynolds * roughnessCm / d;
    if (reynolds <= kLaminarLimit) {
        return {FlowRegime::Laminar, 64 / reynolds, roughnessReynolds};
    }
    if (reynolds <= kCriticalLimit) {
        return {FlowRegime::Critical, 0.0025 * std::pow(reynolds, 0.333), roughnessReynolds};
    }
    if (roughnessReynolds < kSmoothWallLimit) {
        const double lambda = reynolds <= kBlasiusLimit ? 0.3164 / std::pow(reynolds, 0.25)
                                                        : 1 / std::pow(1.82 * std::log10(reynolds) - 1.64, 2);
        return {FlowRegime::Smooth, lambda, roughnessReynolds};
    }
    return {FlowRegime::Rough, 0.11 * std::pow(roughnessCm / d + 68 / reynolds, 0.25), roughnessReynolds};
}

double designLength(double length, double allowancePercent) {
    return length * (1 + allowancePercent / 100);
}

double lowPressureDrop(double lambda, double flow, double density, double designLength, double diameterMm) {
    return kLowPressureFactor * lambda * flow * flow * density * designLength / std::pow(diameterMm / 10, 5);
}

double squaredPressureDifference(double lambda, double flow, double density, double designLength,
                                 double diameterMm) {
    return kMediumHighPressureFactor * lambda * flow * flow * density * designLength /
           std::pow(diameterMm / 10, 5);
}

double hydrostaticHead(double rise, double density) {
    return kGravity * rise * (kAirDensity - density);
}

double velocity(double flow, double diameterMm) {
    const double d = diameterMm / 1000;
    return flow / (kPi * d * d / 4 * 3600);
}

double velocityAtPressure(double normalVelocity, NetworkPressure pressureClass, double averagePressure) {
    return pressureClass == NetworkPressure::Low ? normalVelocity
                                                 : normalVelocity * kAtmosphericPressure / averagePressure;
}

double velocityLimit(NetworkPressure pressureClass, double averagePressure) {
    constexpr double kMediumPressureGaugeLimit = 0.3; // MPa
    if (pressureClass == NetworkPressure::Low) {
        return 7;
    }
    return averagePressure - kAtmosphericPressure <= kMediumPressureGaugeLimit ? 15 : 25;
}

double designCoefficient(NetworkPressure pressureClass, double averagePressure) {
    // The tables round the low-pressure value to 626; the figures keep it exact.
    return pressureClass == NetworkPressure::Low ? 1e6 / (162 * kPi * kPi)
                                                 : kAtmosphericPressure / (162 * kPi * kPi * averagePressure);
}

double designDiameter(double coefficientA, const MaterialCoefficients& material, double density, double flow,
                      double specificLoss) {
    return 10 * std::pow(coefficientA * material.b * density * std::pow(flow, material.m) / specificLoss,
                         1 / material.m1);
}

} // namespace gasline::codecheck
