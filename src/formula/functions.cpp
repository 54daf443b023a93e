#include "formula/functions.h"

#include "formula/operators.h"

#include <cmath>

namespace gasline {
namespace {

using Extended = long double;

constexpr Extended kTwoTo63 = 9223372036854775808.0L;

std::optional<double> finite(Extended value) {
    const auto rounded = static_cast<double>(value);
    if (!std::isfinite(rounded)) {
        return std::nullopt;
    }
    return rounded;
}

// Every logarithm of zero or of a negative number is a calculation error.
std::optional<Extended> binaryLog(Extended x) {
    if (!(x > 0.0L)) {
        return std::nullopt;
    }
    return std::log2(x);
}

// ln(argument) / divisor
std::optional<double> scaledLog(Extended argument, Extended divisor) {
    if (!(argument > 0.0L)) {
        return std::nullopt;
    }
    return finite(std::log(argument) / divisor);
}

// e^x, kept as a double the way the hyperbolic functions need it; nothing on overflow.
std::optional<double> exponentAsDouble(Extended x) {
    return finite(std::exp(x));
}

std::optional<double> hyperbolic(FunctionId function, double x) {
    const bool doubled = function == FunctionId::Th || function == FunctionId::Cth;
    const auto held = exponentAsDouble(doubled ? 2.0L * x : static_cast<Extended>(x));
    if (!held) {
        return std::nullopt;
    }
    const Extended c = *held;
    switch (function) {
    case FunctionId::Ch:
        return finite((c + 1.0L / c) / 2.0L);
    case FunctionId::Sh:
        return finite((c - 1.0L / c) / 2.0L);
    case FunctionId::Th:
        return finite((c - 1.0L) / (c + 1.0L));
    default: // Cth
        return finite((c + 1.0L) / (c - 1.0L));
    }
}

// s·R(x/s), s·(x/s − T(x/s)) and s·T(x/s); R and T give 64-bit integers.
std::optional<double> stepFunction(FunctionId function, double x, double step) {
    if (step == 0.0) {
        return std::nullopt;
    }
    const Extended quotient = static_cast<Extended>(x) / step;
    if (function == FunctionId::Frac) {
        return finite(step * (quotient - std::trunc(quotient)));
    }
    const Extended whole = function == FunctionId::Round ? std::nearbyint(quotient) : std::trunc(quotient);
    if (!(std::fabs(whole) < kTwoTo63)) {
        return std::nullopt;
    }
    return finite(step * static_cast<Extended>(static_cast<std::int64_t>(whole)));
}

std::optional<double> trigonometric(FunctionId function, double x, double angleFactor) {
    const Extended angle = static_cast<Extended>(x) * angleFactor;
    // Beyond 2^63 the angle cannot be reduced: sine and cosine give 0, tangents fail.
    const bool reducible = std::fabs(angle) < kTwoTo63;
    switch (function) {
    case FunctionId::Cos:
        return reducible ? finite(std::cos(angle)) : 0.0;
    case FunctionId::Sin:
        return reducible ? finite(std::sin(angle)) : 0.0;
    case FunctionId::Tg:
        if (!reducible) {
            return std::nullopt;
        }
        return finite(std::tan(angle));
    default: { // Ctg
        if (!reducible) {
            return std::nullopt;
        }
        const Extended tangent = std::tan(angle);
        if (tangent == 0.0L) {
            return std::nullopt;
        }
        return finite(1.0L / tangent);
    }
    }
}

std::optional<double> inverseTrigonometric(FunctionId function, double x, double y, double angleFactor) {
    const Extended v = x;
    Extended angle = 0.0L;
    switch (function) {
    case FunctionId::Arccos:
    case FunctionId::Arcsin: {
        if (std::fabs(v) > 1.0L) {
            return std::nullopt;
        }
        const Extended other = std::sqrt(1.0L - v * v);
        angle = function == FunctionId::Arccos ? std::atan2(other, v) : std::atan2(v, other);
        break;
    }
    case FunctionId::Arctg:
        angle = std::atan2(v, 1.0L);
        break;
    case FunctionId::Arcctg:
        angle = std::atan2(1.0L, v);
        break;
    default: // Atan: the ordinate first
        angle = std::atan2(v, static_cast<Extended>(y));
        break;
    }
    return finite(angle / angleFactor);
}

std::optional<double> logarithm(FunctionId function, double x, double y) {
    switch (function) {
    case FunctionId::Log: { // log(base, x)
        const auto ofBase = binaryLog(x);
        const auto ofValue = binaryLog(y);
        if (!ofBase || !ofValue || *ofBase == 0.0L) {
            return std::nullopt;
        }
        return finite(*ofValue / *ofBase);
    }
    case FunctionId::Lg: {
        const auto ofValue = binaryLog(x);
        if (!ofValue) {
            return std::nullopt;
        }
        return finite(*ofValue / std::log2(10.0L));
    }
    default: // Ln
        return scaledLog(x, 1.0L);
    }
}

std::optional<double> inverseHyperbolic(FunctionId function, double x) {
    const Extended v = x;
    switch (function) {
    case FunctionId::Arcch:
        if (v < 1.0L) {
            return std::nullopt;
        }
        return scaledLog(v + std::sqrt(v * v - 1.0L), 1.0L);
    case FunctionId::Arcsh:
        return scaledLog(v + std::sqrt(v * v + 1.0L), 1.0L);
    case FunctionId::Arcth:
        if (std::fabs(v) >= 1.0L) {
            return std::nullopt;
        }
        return scaledLog((1.0L + v) / (1.0L - v), 2.0L);
    default: // Arccth
        if (std::fabs(v) <= 1.0L) {
            return std::nullopt;
        }
        return scaledLog((v + 1.0L) / (v - 1.0L), 2.0L);
    }
}

} // namespace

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

std::optional<double> applyFunction(FunctionId function, double x, double y, int count, double angleFactor) {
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
        return finite(std::exp(static_cast<Extended>(x)));
    case FunctionId::Sqr:
        return finite(static_cast<Extended>(x) * x);
    case FunctionId::Sqrt:
        if (x < 0.0) {
            return std::nullopt;
        }
        return finite(std::sqrt(static_cast<Extended>(x)));
    case FunctionId::Abs:
        return std::fabs(x);
    case FunctionId::Sign:
        return x < 0.0 ? -1.0 : (x > 0.0 ? 1.0 : x);
    case FunctionId::Round:
    case FunctionId::Frac:
    case FunctionId::Trunc:
        return stepFunction(function, x, count == 2 ? y : 1.0);
    case FunctionId::Min:
    case FunctionId::Max:
        return count == 2 ? (function == FunctionId::Min ? std::fmin(x, y) : std::fmax(x, y)) : x;
    }
    return std::nullopt;
}

} // namespace gasline
