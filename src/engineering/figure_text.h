#pragma once

// How the engineering figures are written as text, in one place: the check window, its
// note, the batch tool and the catalogues all write their numbers through these.

#include <string>

namespace gasline {

// A number with a fixed count of decimals, "." as separator, whatever the locale.
std::string fixedText(double value, int decimals);
// A number with up to 15 significant digits and no trailing zeros.
std::string plainText(double value);
// A few significant digits, for coefficients of very different magnitude.
std::string significantText(double value, int digits);

} // namespace gasline
