#include "pages/diameter/velocity_limit_block.h"

#include "formula/number_text.h"

namespace gasline {

int VelocityLimitBlock::judge(double roundedVelocity) {
    colourText_ = roundedVelocity > textToReal(limitText_) ? "255" : "0";
    return colour();
}

int VelocityLimitBlock::colour() const {
    return textToInteger(colourText_);
}

} // namespace gasline
