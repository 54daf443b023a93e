#include "formula/operators.h"

#include <cmath>

namespace gasline {
namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;

// |n|-th power of a, or of 1/a for n <= 0, by repeated squaring in extended precision.
double integerPower(double a, std::int64_t n) {
    if (n <= 0 && a == 0.0) {
        return kCalculationError;
    }
    long double factor = n <= 0 ? 1.0L / a : static_cast<long double>(a);
    auto remaining = static_cast<std::uint64_t>(n < 0 ? -n : n);
    long double result = 1.0L;
    while (remaining != 0) {
        if ((remaining & 1u) != 0) {
            result *= factor;
        }
        remaining >>= 1;
        if (remaining != 0) {
            factor *= factor;
        }
    }
    return static_cast<double>(result);
}

double power(double a, double b) {
    // rint rounds ties to even in the default rounding mode, which the program never changes.
    const double roundedExponent = std::rint(b);
    if (std::fabs(roundedExponent) >= kTwoTo63) {
        return kCalculationError;
    }
    // The signed 32-bit range is lopsided: -2^31 belongs to it, +2^31 does not.
    if (roundedExponent == b && roundedExponent >= std::numeric_limits<std::int32_t>::min() &&
        roundedExponent <= std::numeric_limits<std::int32_t>::max()) {
        return integerPower(a, static_cast<std::int64_t>(roundedExponent));
    }
    if (a == 0.0 && b > 0.0) {
        return 0.0;
    }
    if (!(a > 0.0)) {
        return kCalculationError; // the logarithm of zero or of a negative base
    }
    // e^(b·ln a), which pow gives correctly rounded without the rounding error of b·ln a.
    return std::pow(a, b);
}

// Truncating division of the rounded operands. The one quotient that leaves the 64-bit
// range, -2^63 div -1, is still exact as a double.
double integerDivision(double a, double b, bool remainder) {
    const auto dividend = nearestInt64(a);
    const auto divisor = nearestInt64(b);
    if (!dividend || !divisor || *divisor == 0) {
        return kCalculationError;
    }
    if (*divisor == -1 && *dividend == std::numeric_limits<std::int64_t>::min()) {
        return remainder ? 0.0 : kTwoTo63;
    }
    return static_cast<double>(remainder ? *dividend % *divisor : *dividend / *divisor);
}

} // namespace

std::optional<std::int64_t> nearestInt64(double value) {
    const double rounded = std::rint(value);
    if (!(rounded >= -kTwoTo63 && rounded < kTwoTo63)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

double applyIntegerOrPowerOperator(BinaryOperator op, double a, double b) {
    switch (op) {
    case BinaryOperator::IntegerDivide:
        return integerDivision(a, b, false);
    case BinaryOperator::Modulo:
        return integerDivision(a, b, true);
    case BinaryOperator::Power:
        return power(a, b);
    default:
        return applyOperator(op, a, b);
    }
}

} // namespace gasline
