#pragma once

#include "shared/datum.h"
#include "shared/named_values.h"

namespace gasline {

class RichTextField;

// Shows the velocity rounded to hundredths, red above the velocity limit of the network's
// pressure class, and keeps the shown text for the report.
class VelocityDisplayBlock {
public:
    VelocityDisplayBlock(RichTextField& field, NamedValueTable& values);

    // Work 0: show the velocity, m/s.
    void show(const TData& velocity);
    // Work 1: low-pressure networks allow 7 m/s.
    void useLowPressureLimit();
    // Work 2: medium- and high-pressure networks allow 15 m/s.
    void useMediumHighPressureLimit();

private:
    RichTextField& field_;
    GlobalVar shownVelocity_;
    double limit_;
};

} // namespace gasline
