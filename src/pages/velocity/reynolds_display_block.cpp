#include "pages/velocity/reynolds_display_block.h"

#include "engineering/formulas.h"
#include "formula/math_parse.h"
#include "formula/number_text.h"
#include "pages/velocity/rounded_result_display.h"

namespace gasline {

ReynoldsDisplayBlock::ReynoldsDisplayBlock(RichTextField& field, MathParse& frictionFactor)
    : field_(field), frictionFactor_(frictionFactor) {}

void ReynoldsDisplayBlock::show(const TData& reynolds) {
    // The regime is decided on the number as shown; the friction factor itself is then
    // computed from the unrounded one.
    const double rounded = roundToStep(datumToReal(reynolds), kDisplayStep);
    const bool turbulent = rounded > formulas::kReynoldsThreshold;
    frictionFactor_.setFormulaText(turbulent ? formulas::kTurbulentFrictionFactor
                                             : formulas::kSmoothPipeFrictionFactor);
    showRoundedResult(field_, rounded, turbulent);
}

} // namespace gasline
