#include "pages/velocity/velocity_display_block.h"

#include "elements/text.h"
#include "engineering/formulas.h"
#include "formula/number_text.h"
#include "pages/velocity/rounded_result_display.h"
#include "shared/shared_value_names.h"

namespace gasline {

VelocityDisplayBlock::VelocityDisplayBlock(RichTextField& field, NamedValueTable& values)
    : field_(field), shownVelocity_(values, shared_names::kShownVelocity),
      limit_(textToReal(formulas::kLowPressureVelocityLimit)) {}

void VelocityDisplayBlock::show(const TData& velocity) {
    const double rounded = roundToStep(datumToReal(velocity), kDisplayStep);
    const QString shown = showRoundedResult(field_, rounded, rounded > limit_);
    shownVelocity_.store(TData::string(toUtf8(shown)));
}

// A new limit colours only the next velocity shown, not the one on screen.
void VelocityDisplayBlock::useLowPressureLimit() {
    limit_ = textToReal(formulas::kLowPressureVelocityLimit);
}

void VelocityDisplayBlock::useMediumHighPressureLimit() {
    limit_ = textToReal(formulas::kMediumHighPressureVelocityLimit);
}

} // namespace gasline
