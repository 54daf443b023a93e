#pragma once

#include <cstdint>

namespace gasline {

// The functions of the formula language.
enum class FunctionId : std::uint8_t {
    Cos,
    Sin,
    Tg,
    Ctg,
    Arccos,
    Arcsin,
    Arctg,
    Arcctg,
    Atan,
    Ch,
    Sh,
    Th,
    Cth,
    Arcch,
    Arcsh,
    Arcth,
    Arccth,
    Log,
    Lg,
    Ln,
    Exp,
    Sqr,
    Sqrt,
    Abs,
    Sign,
    Round,
    Frac,
    Trunc,
    Min,
    Max,
};

struct FunctionArity {
    int fewest;
    int most; // kAnyNumberOfArguments for min and max
};
inline constexpr int kAnyNumberOfArguments = 0x7fffffff;

FunctionArity arityOf(FunctionId function);

// The value of a function of one or two arguments, rounded to a double; `y` counts only
// when `count` is 2. The caller folds the longer argument lists of min and max two at a
// time. A value that is not finite when it is a calculation error: an argument outside the
// domain, a division by zero or a result beyond the double range.
double applyFunction(FunctionId function, double x, double y, int count, double angleFactor);

} // namespace gasline
