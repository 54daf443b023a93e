#include "pages/velocity/velocity_display_block.h"

#include "elements/text.h"
#include "formula/number_text.h"
#include "pages/velocity/rounded_result_display.h"
#include "shared/shared_value_names.h"

namespace gasline {

namespace {
constexpr double kLowPressureLimit = 7;
constexpr double kMediumHighPressureLimit = 15;
} // namespace

VelocityDisplayBlock::VelocityDisplayBlock(RichTextField& field, NamedValueTable& values)
    : field_(field), shownVelocity_(values, shared_names::kShownVelocity), limit_(kLowPressureLimit) {}

void VelocityDisplayBlock::show(const TData& velocity) {
    const double rounded = roundToStep(datumToReal(velocity), kDisplayStep);
    const QString shown = showRoundedResult(field_, rounded, rounded > limit_);
    shownVelocity_.store(TData::string(toUtf8(shown)));
}

// A new limit colours only the next velocity shown, not the one on screen.
void VelocityDisplayBlock::useLowPressureLimit() {
    limit_ = kLowPressureLimit;
}

void VelocityDisplayBlock::useMediumHighPressureLimit() {
    limit_ = kMediumHighPressureLimit;
}

} // namespace gasline
