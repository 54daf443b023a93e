#include "network/section_sizing.h"

#include <cmath>

namespace gasline::network {
namespace {

bool fits(const SizeFigures& f, double specificLoss, double designLength) {
    return !f.exhausted && f.drop / designLength <= specificLoss && f.velocity <= f.velocityLimit;
}

} // namespace

SizeFigures Hydraulics::on(double flow, double diameter, const PreparedSection& pipe,
                           double startPressure) const {
    using namespace codecheck;
    SizeFigures f;
    // A section nothing flows through loses nothing (and has no Re to divide by).
    if (flow > 0) {
        f.reynolds = reynoldsNumber(flow, diameter, viscosity);
        f.friction = frictionFactor(f.reynolds, pipe.roughness, diameter);
        f.drop =
            pressureClass == NetworkPressure::Low
                ? lowPressureDrop(f.friction.lambda, flow, density, pipe.designLength, diameter)
                : squaredPressureDifference(f.friction.lambda, flow, density, pipe.designLength, diameter);
    }
    f.normalVelocity = velocity(flow, diameter);
    if (pressureClass == NetworkPressure::Low) {
        f.velocity = f.normalVelocity;
        f.velocityLimit = velocityLimit(NetworkPressure::Low, kAtmosphericPressure);
        return f;
    }
    const double endSquared = startPressure * startPressure - f.drop;
    if (endSquared <= 0) {
        f.exhausted = true;
        return f;
    }
    f.endPressure = std::sqrt(endSquared);
    f.averagePressure = (startPressure + f.endPressure) / 2;
    f.velocity = velocityAtPressure(f.normalVelocity, NetworkPressure::MediumHigh, f.averagePressure);
    f.velocityLimit = velocityLimit(NetworkPressure::MediumHigh, f.averagePressure);
    return f;
}

Choice chooseSize(const Hydraulics& hydraulics, double flow, const PreparedSection& pipe,
                  double startPressure, double specificLoss) {
    if (specificLoss > 0) {
        for (const CatalogueRow& row : pipe.rows) {
            const SizeFigures f = hydraulics.on(flow, row.internalDiameter, pipe, startPressure);
            if (fits(f, specificLoss, pipe.designLength)) {
                return {&row, f, true};
            }
        }
    }
    const CatalogueRow& largest = pipe.rows.back();
    return {&largest, hydraulics.on(flow, largest.internalDiameter, pipe, startPressure), false};
}

} // namespace gasline::network
