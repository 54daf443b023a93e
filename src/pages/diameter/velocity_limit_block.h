#pragma once

#include "engineering/formulas.h"

#include <string>

namespace gasline {

// The velocity limit of the network's pressure class and the colour the last velocity
// was judged to deserve. Colours are Windows colour values: 0 black, 255 red.
class VelocityLimitBlock {
public:
    void setLimit(std::string limitText) { limitText_ = std::move(limitText); }

    // Judges a rounded velocity: strictly above the limit is red. Returns the new colour.
    int judge(double roundedVelocity);
    int colour() const;

private:
    std::string limitText_ = formulas::kLowPressureVelocityLimit;
    std::string colourText_; // empty until the first velocity: reads as black
};

} // namespace gasline
