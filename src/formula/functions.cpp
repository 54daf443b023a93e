/*
 * Computes the formula language's built-in functions in long double and rounds each result to
 * double. applyFunction sends each FunctionId to its group. Failures come back as
 * kCalculationError, and the evaluator also rejects any result that is not finite. arityOf gives
 * the argument counts the evaluator checks at each comma and closing parenthesis. Under MinGW,
 * sine, cosine and tangent first reduce the angle with reduceToQuarterTurns.
 */
#include "formula/functions.h"

#include "formula/angle_reduction.h"
#include "formula/operators.h"

#include <cmath>

namespace gasline {
namespace {

using Extended = long double;

// 2^63 is the first magnitude a signed 64-bit integer cannot hold, and it is also the limit of
// angle reduction.
constexpr Extended kTwoTo63 = 9223372036854775808.0L;

// Beyond the double range the rounded result is infinite: a calculation error.
double toDouble(Extended value) {
    return static_cast<double>(value);
}

// Every logarithm of zero or of a negative number is a calculation error.
Extended binaryLog(Extended x) {
    // The negated test also sends NaN to the error.
    if (!(x > 0.0L)) {
        return kCalculationError;
    }
    // Base 2 cancels out when two logarithms are divided: log(2, 8) = log2(8)/log2(2) = 3/1 = 3.
    return std::log2(x);
}

// ln(argument) / divisor
double scaledLog(Extended argument, Extended divisor) {
    if (!(argument > 0.0L)) {
        return kCalculationError;
    }
    return toDouble(std::log(argument) / divisor);
}

double hyperbolic(FunctionId function, double x) {
    const bool doubled = function == FunctionId::Th || function == FunctionId::Cth;
    // c = e^x or e^(2x) is held as a double: its overflow is an error of its own.
    const double held = toDouble(std::exp(doubled ? 2.0L * x : static_cast<Extended>(x)));
    if (!std::isfinite(held)) {
        return kCalculationError;
    }
    const Extended c = held;
    switch (function) {
    case FunctionId::Ch:
        return toDouble((c + 1.0L / c) / 2.0L);
    case FunctionId::Sh:
        return toDouble((c - 1.0L / c) / 2.0L);
    case FunctionId::Th:
        // With c = e^(2x), th x = (c−1)/(c+1); at x = 0, c = 1 gives 0.
        return toDouble((c - 1.0L) / (c + 1.0L));
    default: // Cth
        // At x = 0, c = 1 and the denominator is zero.
        return toDouble((c + 1.0L) / (c - 1.0L));
    }
}

// s·R(x/s), s·(x/s − T(x/s)) and s·T(x/s); R and T give 64-bit integers.
double stepFunction(FunctionId function, double x, double step) {
    if (step == 0.0) {
        return kCalculationError;
    }
    // Example: round(7.3, 0.5) gives a quotient of 14.6, which rint takes to 15, so the result is
    // 0.5·15 = 7.5.
    const Extended quotient = static_cast<Extended>(x) / step;
    if (function == FunctionId::Frac) {
        // Example: frac(7.3, 2) gives a quotient of 3.65 and keeps 0.65 of it, so the result is
        // 2·0.65 = 1.3.
        return toDouble(step * (quotient - std::trunc(quotient)));
    }
    // rint rounds in the current mode, which by default is nearest with ties to even, so
    // round(2.5) gives 2.
    const Extended whole = function == FunctionId::Round ? std::rint(quotient) : std::trunc(quotient);
    // The negated test also rejects NaN and infinite quotients, for instance from a tiny step.
    if (!(std::fabs(whole) < kTwoTo63)) {
        return kCalculationError;
    }
    return toDouble(step * static_cast<Extended>(static_cast<std::int64_t>(whole)));
}

#ifdef __MINGW32__
// MinGW-w64's sine, cosine and tangent reduce with the x87 unit's 66-bit π: they get the
// angle reduced exactly and work on what is left of it, as glibc's do by themselves.

// sin(quarterTurns·π/2 + r)
Extended sineOfReduced(int quarterTurns, Extended r) {
    // The quarter turn can be 4 when it comes from cosine, and % 4 wraps it to 0. sin(π/2 + r) =
    // cos r, and the remaining cases follow by symmetry.
    switch (quarterTurns % 4) {
    case 0:
        return std::sin(r);
    case 1:
        return std::cos(r);
    case 2:
        return -std::sin(r);
    default:
        return -std::cos(r);
    }
}
Extended sine(Extended angle) {
    const QuarterTurns reduced = reduceToQuarterTurns(angle);
    return sineOfReduced(reduced.quarterTurns, reduced.remainder);
}
Extended cosine(Extended angle) {
    const QuarterTurns reduced = reduceToQuarterTurns(angle);
    // cos a = sin(a + π/2), so the angle is taken one quarter turn further on.
    return sineOfReduced(reduced.quarterTurns + 1, reduced.remainder);
}
Extended tangent(Extended angle) {
    const QuarterTurns reduced = reduceToQuarterTurns(angle);
    const Extended t = std::tan(reduced.remainder);
    // An odd quarter turn uses tan(π/2 + r) = −1/tan r.
    return reduced.quarterTurns % 2 == 0 ? t : -1.0L / t;
}
#else
Extended sine(Extended angle) {
    return std::sin(angle);
}
Extended cosine(Extended angle) {
    return std::cos(angle);
}
Extended tangent(Extended angle) {
    return std::tan(angle);
}
#endif

double trigonometric(FunctionId function, double x, double angleFactor) {
    // angleFactor scales the argument, and 1 leaves it as it is. The inverse functions divide
    // their angle by the same factor.
    const Extended angle = static_cast<Extended>(x) * angleFactor;
    // Beyond 2^63 the angle cannot be reduced: sine and cosine give 0, tangents fail.
    const bool reducible = std::fabs(angle) < kTwoTo63;
    switch (function) {
    case FunctionId::Cos:
        return reducible ? toDouble(cosine(angle)) : 0.0;
    case FunctionId::Sin:
        return reducible ? toDouble(sine(angle)) : 0.0;
    case FunctionId::Tg:
        if (!reducible) {
            return kCalculationError;
        }
        return toDouble(tangent(angle));
    default: { // Ctg
        if (!reducible) {
            return kCalculationError;
        }
        const Extended t = tangent(angle);
        // ctg(0) hits the pole at a tangent of zero and is reported as an error.
        if (t == 0.0L) {
            return kCalculationError;
        }
        return toDouble(1.0L / t);
    }
    }
}

double inverseTrigonometric(FunctionId function, double x, double y, double angleFactor) {
    const Extended v = x;
    Extended angle = 0.0L;
    switch (function) {
    case FunctionId::Arccos:
    case FunctionId::Arcsin: {
        if (std::fabs(v) > 1.0L) {
            return kCalculationError;
        }
        const Extended other = std::sqrt(1.0L - v * v);
        // Using atan2 with √(1−v²) keeps both ends exact: arccos(−1) = atan2(0, −1) = π and
        // arcsin(1) = atan2(1, 0) = π/2.
        angle = function == FunctionId::Arccos ? std::atan2(other, v) : std::atan2(v, other);
        break;
    }
    case FunctionId::Arctg:
        angle = std::atan2(v, 1.0L);
        break;
    case FunctionId::Arcctg:
        // The result lies in (0, π), so arcctg(−1) = atan2(1, −1) = 3π/4.
        angle = std::atan2(1.0L, v);
        break;
    default: // Atan: the ordinate first
        // Example: atan(1, −1) = 3π/4, an angle found from both signs.
        angle = std::atan2(v, static_cast<Extended>(y));
        break;
    }
    return toDouble(angle / angleFactor);
}

double logarithm(FunctionId function, double x, double y) {
    switch (function) {
    case FunctionId::Log: // log(base, x); base 1 divides by zero
        // The base comes first and x second, so log(2, 8) = 3.
        return toDouble(binaryLog(y) / binaryLog(x));
    case FunctionId::Lg:
        // Example: lg(1000) = log2(1000)/log2(10) = 3.
        return toDouble(binaryLog(x) / std::log2(10.0L));
    default: // Ln
        return scaledLog(x, 1.0L);
    }
}

double inverseHyperbolic(FunctionId function, double x) {
    const Extended v = x;
    switch (function) {
    case FunctionId::Arcch:
        if (v < 1.0L) {
            return kCalculationError;
        }
        // arcch v = ln(v + √(v²−1)). Since v ≥ 1, the logarithm's argument is at least 1.
        return scaledLog(v + std::sqrt(v * v - 1.0L), 1.0L);
    case FunctionId::Arcsh:
        return scaledLog(v + std::sqrt(v * v + 1.0L), 1.0L);
    case FunctionId::Arcth:
        if (std::fabs(v) >= 1.0L) {
            return kCalculationError;
        }
        // arcth v = ½·ln((1+v)/(1−v)); v = 0.5 gives ln 3 / 2 ≈ 0.549.
        return scaledLog((1.0L + v) / (1.0L - v), 2.0L);
    default: // Arccth
        if (std::fabs(v) <= 1.0L) {
            return kCalculationError;
        }
        return scaledLog((v + 1.0L) / (v - 1.0L), 2.0L);
    }
}

} // namespace

// Atan and Log take exactly two arguments, and Round, Frac and Trunc take one or two, the second
// being a step. Min and Max take from one up to kAnyNumberOfArguments.
FunctionArity arityOf(FunctionId function) {
    switch (function) {
    case FunctionId::Atan:
    case FunctionId::Log:
        return {2, 2};
    case FunctionId::Round:
    case FunctionId::Frac:
    case FunctionId::Trunc:
        return {1, 2};
    case FunctionId::Min:
    case FunctionId::Max:
        return {1, kAnyNumberOfArguments};
    default:
        return {1, 1};
    }
}

// x and y are the first and second arguments, and count is how many are given. For Min and Max the
// evaluator calls this with count 2 at every comma, so the running extreme builds up pairwise.
double applyFunction(FunctionId function, double x, double y, int count, double angleFactor) {
    switch (function) {
    case FunctionId::Cos:
    case FunctionId::Sin:
    case FunctionId::Tg:
    case FunctionId::Ctg:
        return trigonometric(function, x, angleFactor);
    case FunctionId::Arccos:
    case FunctionId::Arcsin:
    case FunctionId::Arctg:
    case FunctionId::Arcctg:
    case FunctionId::Atan:
        return inverseTrigonometric(function, x, y, angleFactor);
    case FunctionId::Ch:
    case FunctionId::Sh:
    case FunctionId::Th:
    case FunctionId::Cth:
        return hyperbolic(function, x);
    case FunctionId::Arcch:
    case FunctionId::Arcsh:
    case FunctionId::Arcth:
    case FunctionId::Arccth:
        return inverseHyperbolic(function, x);
    case FunctionId::Log:
    case FunctionId::Lg:
    case FunctionId::Ln:
        return logarithm(function, x, y);
    case FunctionId::Exp:
        return toDouble(std::exp(static_cast<Extended>(x)));
    case FunctionId::Sqr:
        return toDouble(static_cast<Extended>(x) * x);
    case FunctionId::Sqrt:
        if (x < 0.0) {
            return kCalculationError;
        }
        return toDouble(std::sqrt(static_cast<Extended>(x)));
    case FunctionId::Abs:
        return std::fabs(x);
    case FunctionId::Sign:
        // Zero is returned as x itself, so −0 stays −0 and NaN stays NaN.
        return x < 0.0 ? -1.0 : (x > 0.0 ? 1.0 : x);
    case FunctionId::Round:
    case FunctionId::Frac:
    case FunctionId::Trunc:
        // Without a second argument the step is 1, so trunc(−2.7) gives −2.
        return stepFunction(function, x, count == 2 ? y : 1.0);
    case FunctionId::Min:
    case FunctionId::Max:
        // fmin and fmax ignore a NaN operand and return the other one.
        return count == 2 ? (function == FunctionId::Min ? std::fmin(x, y) : std::fmax(x, y)) : x;
    }
    // A FunctionId that no case handles gets kCalculationError.
    return kCalculationError;
}

} // namespace gasline
