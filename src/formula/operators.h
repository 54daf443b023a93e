#pragma once

#include <cstdint>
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

// a op b, rounded to a double. Nothing when it is a calculation error: a division by zero,
// an invalid operation, an overflow, or an operand whose nearest integer does not fit 64 bits.
std::optional<double> applyOperator(BinaryOperator op, double a, double b);

// The nearest integer, ties to even, when it lies inside the 64-bit range.
std::optional<std::int64_t> nearestInt64(long double value);

} // namespace gasline
