#pragma once

#include "shared/datum.h"

namespace gasline {

class MathParse;
class RichTextField;

// Shows the Reynolds number rounded to hundredths, red above 100000, and by that rounded
// number chooses the friction-factor formula for the turbulent or the smooth regime.
class ReynoldsDisplayBlock {
public:
    ReynoldsDisplayBlock(RichTextField& field, MathParse& frictionFactor);

    // Work 0: the Reynolds number.
    void show(const TData& reynolds);

private:
    RichTextField& field_;
    MathParse& frictionFactor_;
};

} // namespace gasline
