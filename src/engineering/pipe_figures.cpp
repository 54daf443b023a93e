#include "engineering/pipe_figures.h"

namespace gasline {

DiameterFigures pipeFigures(const PipeConditions& c, double diameter) {
    using namespace codecheck;
    DiameterFigures f;
    f.diameter = diameter;
    f.velocity = velocity(c.flow, diameter);
    f.velocityAtPressure = velocityAtPressure(f.velocity, c.pressureClass, c.pressure);
    f.reynolds = reynoldsNumber(c.flow, diameter, c.viscosity);
    f.friction = frictionFactor(f.reynolds, c.roughness, diameter);
    if (c.pressureClass == NetworkPressure::Low) {
        f.pressureDrop = lowPressureDrop(f.friction.lambda, c.flow, c.density, c.designLength, diameter);
    } else {
        f.squaredDifference =
            squaredPressureDifference(f.friction.lambda, c.flow, c.density, c.designLength, diameter);
        // P₁² − P₂² = (P₁ − P₂)(P₁ + P₂) and P₁ + P₂ = 2·Pm.
        f.pressureDrop = f.squaredDifference / (2 * c.pressure);
    }
    f.lossPercent = f.pressureDrop / c.allowableLoss * 100;
    f.lossPasses = f.pressureDrop <= c.allowableLoss;
    f.velocityPasses = f.velocityAtPressure <= c.velocityLimit;
    return f;
}

} // namespace gasline
