#include "engineering/rounded_result.h"

#include "formula/number_text.h"

namespace gasline {

RoundedResult roundAgainstLimit(double value, double step, double limit) {
    const double rounded = roundToStep(value, step);
    return {rounded, realToText(rounded), rounded > limit};
}

std::string roundedText(double value, double step) {
    return realToText(roundToStep(value, step));
}

} // namespace gasline
