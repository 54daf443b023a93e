#include "formula/operators.h"

#include <cmath>
#include <limits>

namespace gasline {
namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

std::optional<double> finite(long double value) {
    const auto rounded = static_cast<double>(value);
    if (!std::isfinite(rounded)) {
        return std::nullopt;
    }
    return rounded;
}

// |n|-th power of a, or of 1/a for n <= 0, by repeated squaring in extended precision.
std::optional<double> integerPower(double a, std::int64_t n) {
    if (n <= 0 && a == 0.0) {
        return std::nullopt;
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
    return finite(result);
}

std::optional<double> power(double a, double b) {
    const long double roundedExponent = std::nearbyint(static_cast<long double>(b));
    if (std::fabs(roundedExponent) >= kTwoTo63) {
        return std::nullopt;
    }
    if (roundedExponent == b && std::fabs(roundedExponent) <= std::numeric_limits<std::int32_t>::max()) {
        return integerPower(a, static_cast<std::int64_t>(roundedExponent));
    }
    if (a == 0.0 && b > 0.0) {
        return 0.0;
    }
    if (!(a > 0.0)) {
        return std::nullopt; // the logarithm of zero or of a negative base
    }
    return finite(std::exp(static_cast<long double>(b) * std::log(static_cast<long double>(a))));
}

// Truncating division of the rounded operands. The one quotient that leaves the 64-bit
// range, -2^63 div -1, is still exact as a double.
std::optional<double> integerDivision(double a, double b, bool remainder) {
    const auto dividend = nearestInt64(a);
    const auto divisor = nearestInt64(b);
    if (!dividend || !divisor || *divisor == 0) {
        return std::nullopt;
    }
    if (*divisor == -1 && *dividend == std::numeric_limits<std::int64_t>::min()) {
        return remainder ? 0.0 : 9223372036854775808.0;
    }
    return static_cast<double>(remainder ? *dividend % *divisor : *dividend / *divisor);
}

} // namespace

std::optional<std::int64_t> nearestInt64(long double value) {
    const long double rounded = std::nearbyint(value);
    if (!(rounded >= -kTwoTo63 && rounded < kTwoTo63)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(rounded);
}

std::optional<double> applyOperator(BinaryOperator op, double a, double b) {
    switch (op) {
    case BinaryOperator::Add:
        return finite(a + b);
    case BinaryOperator::Subtract:
        return finite(a - b);
    case BinaryOperator::Multiply:
        return finite(a * b);
    case BinaryOperator::Divide:
        if (b == 0.0) {
            return std::nullopt;
        }
        return finite(a / b);
    case BinaryOperator::IntegerDivide:
        return integerDivision(a, b, false);
    case BinaryOperator::Modulo:
        return integerDivision(a, b, true);
    case BinaryOperator::Power:
        return power(a, b);
    case BinaryOperator::None:
        break;
    }
    return b; // no operator: the right operand stands alone
}

} // namespace gasline
