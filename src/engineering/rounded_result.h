#pragma once

#include <string>

namespace gasline {

// A result as a page shows it: rounded to its step, written as number text, and whether the
// rounded value lies strictly above its limit (the page then shows it red).
struct RoundedResult {
    double value;
    std::string text;
    bool overLimit;
};

// Velocity and Reynolds number are shown to hundredths.
inline constexpr double kShownStep = 0.01;
// Pressure drop and specific loss are shown to millionths.
inline constexpr double kLossStep = 0.000001;

RoundedResult roundAgainstLimit(double value, double step, double limit);
// The value rounded to the step, as number text.
std::string roundedText(double value, double step);

} // namespace gasline
