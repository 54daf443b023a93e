#include "network/section_sizing.h"

#include <cmath>

namespace gasline::network {
namespace {

bool fits(const SizeFigures& f, double specificLoss, double designLength) {
    return !f.exhausted && f.drop / designLength <= specificLoss &&
           (f.velocityLimit == 0 || f.velocity <= f.velocityLimit);
}

} // namespace

SizeFigures Hydraulics::on(double designFlow, double inletFlow, double diameter, const PreparedSection& pipe,
                           double startPressure) const {
    using namespace codecheck;
    SizeFigures f;
    // A section nothing flows through loses nothing (and has no Re to divide by).
    if (designFlow > 0) {
        f.reynolds = reynoldsNumber(designFlow, diameter, viscosity);
        f.friction = frictionFactor(f.reynolds, pipe.roughness, diameter);
        f.drop = pressureClass == NetworkPressure::Low
                     ? lowPressureDrop(f.friction.lambda, designFlow, density, pipe.designLength, diameter)
                     : squaredPressureDifference(f.friction.lambda, designFlow, density, pipe.designLength,
                                                 diameter);
    }
    f.normalVelocity = velocity(inletFlow, diameter);
    if (pressureClass == NetworkPressure::Low) {
        f.velocity = f.normalVelocity;
        f.velocityLimit =
            pipe.velocityLimited ? velocityLimit(NetworkPressure::Low, kAtmosphericPressure) : 0;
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
    f.velocityLimit =
        pipe.velocityLimited ? velocityLimit(NetworkPressure::MediumHigh, f.averagePressure) : 0;
    return f;
}

Choice chooseSize(const Hydraulics& hydraulics, double designFlow, double inletFlow,
                  const PreparedSection& pipe, double startPressure, double specificLoss) {
    if (specificLoss > 0) {
        for (const CatalogueRow& row : pipe.rows) {
            const SizeFigures f =
                hydraulics.on(designFlow, inletFlow, row.internalDiameter, pipe, startPressure);
            if (fits(f, specificLoss, pipe.designLength)) {
                return {&row, f, true};
            }
        }
    }
    const CatalogueRow& largest = pipe.rows.back();
    return {&largest, hydraulics.on(designFlow, inletFlow, largest.internalDiameter, pipe, startPressure),
            false};
}

} // namespace gasline::network
