/*
 * Wraps the Reynolds-number formula, whose arguments 1 to 3 are the parent's flow, a copy of the
 * standard diameter and a constant viscosity. takeOverStandardDiameter must run before
 * computeReynoldsNumber for the number to use the current diameter.
 */
#include "pages/diameter/flow_regime_block.h"

#include "engineering/formulas.h"
#include "formula/number_text.h"
#include "pages/page_controls.h"

namespace gasline {

FlowRegimeBlock::FlowRegimeBlock(Inputs inputs, MessageBoxes& boxes)
    : inputs_(std::move(inputs)),
      reynoldsFormula_({.formula = formulas::kReynoldsNumber, .argCount = 3}, boxes) {
    reynoldsFormula_.connectArgument(1, inputs_.flow);
    // Reads the copy, not the live data point, so a diameter changed after the take-over reaches
    // the formula only at the next take-over.
    reynoldsFormula_.connectArgument(2, [this](const TData&) { return diameterCopy_; });
    reynoldsFormula_.connectArgument(3, constantText(formulas::kKinematicViscosity));
    reynoldsFormula_.onComputed([this](const TData& reynolds) { onComputed(reynolds); });
    reynoldsFormula_.onFailed([this](const TData& code) {
        if (failed_) {
            failed_(code);
        }
    });
}

void FlowRegimeBlock::takeOverStandardDiameter(const TData&) {
    diameterCopy_ = inputs_.standardDiameter(TData{});
}

void FlowRegimeBlock::computeReynoldsNumber(const TData& datum) {
    reynoldsFormula_.calculate(datum);
}

void FlowRegimeBlock::onComputed(const TData& reynolds) {
    // Both handlers get the same rounded value, event 0 first; unset handlers are skipped.
    const TData rounded = TData::real(roundToStep(reynolds.realValue(), 0.01));
    if (reynoldsNumber_) {
        reynoldsNumber_(rounded);
    }
    if (reynoldsNumberForResults_) {
        reynoldsNumberForResults_(rounded);
    }
}

} // namespace gasline
