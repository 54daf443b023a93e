#include "engineering/flow_regime.h"

#include "engineering/page_formula_texts.h"
#include "formula/number_text.h"

namespace gasline {

FlowRegimeCalculation::FlowRegimeCalculation()
    : reynolds_(formulas::kReynoldsNumber, 3), frictionFactor_(formulas::kTurbulentFrictionFactor, 1),
      pressureDrop_(formulas::kLowPressureDrop, 6) {}

FlowRegimeResult FlowRegimeCalculation::calculate(const FlowRegimeReadings& readings) {
    FlowRegimeResult result;
    const std::optional<double> reynolds =
        reynolds_.run({readings.flow, readings.diameter, TData::string(formulas::kKinematicViscosity)});
    TData frictionArgument = errorDatum(1); // what a failed Reynolds number leaves to read
    if (reynolds) {
        result.reynolds = roundAgainstLimit(*reynolds, kShownStep, formulas::kReynoldsThreshold);
        frictionFactor_.useFormula(result.reynolds->overLimit ? formulas::kTurbulentFrictionFactor
                                                              : formulas::kSmoothPipeFrictionFactor);
        frictionArgument = readings.frictionFromShownReynolds ? TData::string(result.reynolds->text)
                                                              : TData::real(*reynolds);
    } else {
        result.failed.push_back(FlowStep::ReynoldsNumber);
        if (!readings.frictionAfterFailedReynolds) {
            return result;
        }
    }

    result.frictionFactor = frictionFactor_.run({frictionArgument});
    if (!result.frictionFactor) {
        result.failed.push_back(FlowStep::FrictionFactor);
        return result;
    }

    pressureDrop_.useFormula(readings.pressureDropFormula);
    const std::optional<double> drop =
        pressureDrop_.run({TData::real(*result.frictionFactor), readings.flow, readings.density,
                           readings.length, readings.diameter, TData::string(formulas::kPressureConstant)});
    if (drop) {
        result.pressureDrop = roundToStep(*drop, kLossStep);
    } else {
        result.failed.push_back(FlowStep::PressureDrop);
    }
    return result;
}

} // namespace gasline
