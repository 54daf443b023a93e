#pragma once

#include "formula/math_parse.h"
#include "support/fakes.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace gasline {

// Found by argument-dependent lookup when a test prints an error.
inline std::ostream& operator<<(std::ostream& out, const FormulaError& error) {
    return out << (error.code == FormulaErrorCode::Syntax ? "syntax" : "calculation") << " error at "
               << error.position;
}

} // namespace gasline

namespace gasline::testing {

// What one evaluation gave: a value or an error.
struct Outcome {
    std::optional<double> value;
    std::optional<FormulaError> error;
};

// The settings every formula element of the program has: Real result, default 0, radians.
inline MathParse::Settings settingsOf(std::string formula, int argCount) {
    return {std::move(formula), argCount, ResultKind::Real, 0.0, AngleUnit::Radians};
}

// Evaluates `formula` in a formula element with one connected argument point per datum.
inline Outcome evaluate(const std::string& formula, const std::vector<TData>& arguments = {},
                        AngleUnit angleUnit = AngleUnit::Radians) {
    RecordingMessageBoxes boxes;
    MathParse element({formula, static_cast<int>(arguments.size()), ResultKind::Real, 0.0, angleUnit}, boxes);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        element.connectArgument(static_cast<int>(i + 1),
                                [datum = arguments[i]](const TData&) { return datum; });
    }
    Outcome outcome;
    element.onComputed([&](const TData& result) { outcome.value = result.realValue(); });
    element.onFailed([](const TData&) {});
    element.calculate();
    outcome.error = element.lastError();
    return outcome;
}

inline std::vector<TData> texts(const std::vector<std::string>& values) {
    std::vector<TData> data;
    for (const auto& v : values) {
        data.push_back(TData::string(v));
    }
    return data;
}

// The expected outcome of one row of a table of formulas.
struct Expected {
    std::optional<double> value;
    double tolerance = 0.0; // 0: the very double
    std::optional<FormulaError> error;
};
inline Expected is(double value) {
    return {value, 0.0, std::nullopt};
}
inline Expected near(double value, double tolerance) {
    return {value, tolerance, std::nullopt};
}
// Whether long double arithmetic carries more digits than double, as the x87 unit does.
// It does not where long double is double (MSVC) or where its steps are taken in double
// (x87 code under valgrind); asked at run time, because valgrind runs the same program.
inline bool extendedStepsAreWider() {
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-60L;
    return one + tiny != one;
}
// The functions that take their steps in long double (logarithms of a sum or a quotient)
// give the very double where those steps are wider than double; elsewhere the rounding
// of the steps themselves may cost one unit in the last place.
inline Expected nearestWhereExtended(double value) {
    if (extendedStepsAreWider()) {
        return is(value);
    }
    return near(value, std::nextafter(std::fabs(value), INFINITY) - std::fabs(value));
}
inline Expected syntaxErrorAt(int position) {
    return {std::nullopt, 0.0, FormulaError{FormulaErrorCode::Syntax, position}};
}
inline Expected calculationErrorAt(int position) {
    return {std::nullopt, 0.0, FormulaError{FormulaErrorCode::Calculation, position}};
}

inline void expectOutcome(const Outcome& outcome, const Expected& expected) {
    if (expected.error) {
        ASSERT_TRUE(outcome.error.has_value()) << "evaluated to " << outcome.value.value_or(NAN);
        EXPECT_EQ(*outcome.error, *expected.error);
        EXPECT_FALSE(outcome.value.has_value());
        return;
    }
    ASSERT_FALSE(outcome.error.has_value()) << *outcome.error;
    ASSERT_TRUE(outcome.value.has_value());
    if (expected.tolerance == 0.0) {
        EXPECT_EQ(*outcome.value, *expected.value);
    } else {
        EXPECT_NEAR(*outcome.value, *expected.value, expected.tolerance);
    }
}

} // namespace gasline::testing
