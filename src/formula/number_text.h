#pragma once

#include "shared/datum.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gasline {

// How numbers become text and text becomes numbers, everywhere in the program.

// Rule A for reals: 15 significant digits (ties to even on the fifteenth), positional
// notation, "." as separator, no exponent, no trailing zeros. Zero (also -0) is "0".
// Values that are not finite are written "INF", "-INF" and "NAN".
std::string realToText(double value);
// Rule A for any datum: Integer as decimal digits, Real as above, String as itself,
// every other kind as the empty text.
std::string datumToText(const TData& datum);

// Rule B: a leading "-" negates; digits build the value one by one in double precision;
// the first "." starts the fraction and a second one ends the reading; "e"/"E" ends the
// mantissa and the rest is an exponent read by `textToExponent`; every other character is
// skipped. A value beyond the range of a double is infinite, never another number: every
// reader of numbers refuses it.
double textToReal(std::string_view text);
// The exponent of a number text: rule C's sign and digits, but a value beyond the 32-bit
// range saturates instead of wrapping. Any exponent that large makes a nonzero mantissa
// infinite (refused) or zero (an underflow is zero), whatever its exact digits.
std::int32_t textToExponent(std::string_view text);
// The same for an exponent already split into its sign and its digits (only digits).
std::int32_t exponentFromDigits(bool negative, std::string_view digits);
// The mantissa times ten to the exponent, as rule B applies an exponent. A zero mantissa
// stays zero whatever the exponent.
double scaleByPowerOfTen(double mantissa, std::int32_t exponent);
// Rule C: optional sign, then digits up to the first non-digit; wraps at 32 bits.
std::int32_t textToInteger(std::string_view text);
// Rule D: nearest integer, ties to even, the low 32 bits of the 64-bit result.
// NaN and values outside the 64-bit range give 0.
std::int32_t realToInteger(double value);

// A datum as a number: Integer and Real directly, String by rule B, anything else 0.
double datumToReal(const TData& datum);
// A datum as an integer: Integer directly, Real by rule D, String by rule C, anything else 0.
std::int32_t datumToInteger(const TData& datum);

// Round x to the step s: s * r(x / s), r to nearest with ties to even.
double roundToStep(double value, double step);

// The text of a numeric input field.
enum class FieldText {
    Valid,      // a complete number
    Incomplete, // not a number yet, but one once "0" is appended ("", "-", "1.", "1e-")
    Invalid,    // can never become a number by typing on
};
FieldText classifyFieldText(std::string_view text);

} // namespace gasline
