#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace gasline {

enum class BinaryOperator : std::uint8_t {
    None,
    Add,
    Subtract,
    Multiply,
    Divide,
    IntegerDivide,
    Modulo,
    Power
};

// What an operation gives when it is a calculation error. Every error shows as a value that
// is not finite, so callers test the result, not a flag: a division by zero, an invalid
// operation and an overflow already give one by themselves.
inline constexpr double kCalculationError = std::numeric_limits<double>::quiet_NaN();

// div, mod and ^; see applyOperator.
double applyIntegerOrPowerOperator(BinaryOperator op, double a, double b);

// a op b rounded to a double, or a value that is not finite when the operation is a
// calculation error: a division by zero, an invalid operation, an overflow, or an operand
// whose nearest integer does not fit 64 bits. No operator gives b. The four arithmetic
// operators are inline: they are most of the work.
inline double applyOperator(BinaryOperator op, double a, double b) {
    switch (op) {
    case BinaryOperator::Add:
        return a + b;
    case BinaryOperator::Subtract:
        return a - b;
    case BinaryOperator::Multiply:
        return a * b;
    case BinaryOperator::Divide:
        return a / b; // infinite or NaN for b = 0
    case BinaryOperator::None:
        return b;
    default:
        return applyIntegerOrPowerOperator(op, a, b);
    }
}

// The nearest integer, ties to even, when it lies inside the 64-bit range.
std::optional<std::int64_t> nearestInt64(double value);

} // namespace gasline
