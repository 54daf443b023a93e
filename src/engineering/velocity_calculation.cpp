/*
 * Runs the velocity page's three calculations (velocity, flow regime and specific loss) on one set
 * of readings and gathers their results with a count of failed steps. Each step runs however the
 * one before it ended, and the velocity formula is taken from the pressure class just before it
 * runs.
 */
#include "engineering/velocity_calculation.h"

#include "engineering/page_formula_texts.h"
#include "formula/number_text.h"

namespace gasline {

VelocityCalculation::VelocityCalculation()
    : velocity_(formulas::kVelocityAtNormalConditions, 3),
      specificLoss_(formulas::kSpecificAllowableLoss, 2) {}

VelocityResult VelocityCalculation::calculate(const VelocityReadings& readings) {
    VelocityResult result;
    // The readings must carry a pressure class, since it is dereferenced here.
    const PressureClass& pressureClass = *readings.pressureClass;

    velocity_.useFormula(pressureClass.velocityFormula);
    if (const auto velocity = velocity_.run({readings.flow, readings.diameter, readings.pressure})) {
        result.velocity = roundAgainstLimit(*velocity, kShownStep, textToReal(pressureClass.velocityLimit));
    } else {
        ++result.failedSteps;
    }

    result.flow = flowRegime_.calculate({
        .flow = readings.flow,
        .diameter = readings.diameter,
        .density = readings.density,
        .length = readings.length,
        .pressureDropFormula = pressureClass.pressureDropFormula,
        .frictionFromShownReynolds = false,
        .frictionAfterFailedReynolds = true,
    });
    // Each step the flow-regime calculation lists as failed adds one to the count.
    result.failedSteps += static_cast<int>(result.flow.failed.size());

    if (const auto specificLoss = specificLoss_.run({readings.allowableLoss, readings.length})) {
        result.specificLoss = roundToStep(*specificLoss, kLossStep);
    } else {
        ++result.failedSteps;
    }
    return result;
}

} // namespace gasline
