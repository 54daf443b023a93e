// The number-text rules: how a number is written (A), how text is read as a real (B) and as
// an integer (C), real to integer (D), data as numbers (E), rounding to a step, and the
// grammar of numeric input fields.
#include "formula/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>

namespace gasline {
namespace {

TEST(RuleA, RealsHaveFifteenSignificantDigitsAndNoExponent) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3.14159265358979, "3.14159265358979"},
        {std::numbers::pi, "3.14159265358979"},
        {0.1 + 0.2, "0.3"},
        {0.30000000000000004, "0.3"},
        {0.32500000000000007, "0.325"},
        {2.0 / 3.0, "0.666666666666667"},
        {1144, "1144"},
        {100, "100"},
        {-0.5, "-0.5"},
        {0.00001, "0.00001"},
        {1e-7, "0.0000001"},
        {-1e-7, "-0.0000001"},
        {1.5e-20, "0.000000000000000000015"},
        {1e20, "100000000000000000000"},
        {1234567890123456789.0, "1234567890123460000"},
        {123456.7890123456, "123456.789012346"},
        // Exact ties on the fifteenth digit go to the even digit.
        {1234567890123455.0, "1234567890123460"},
        {1234567890123445.0, "1234567890123440"},
        {0.0, "0"},
        {-0.0, "0"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(realToText(c.value), c.text);
    }
}

TEST(RuleA, EveryKindOfDatum) {
    EXPECT_EQ(datumToText(TData::integer(-2147483647 - 1)), "-2147483648");
    EXPECT_EQ(datumToText(TData::integer(1144)), "1144");
    EXPECT_EQ(datumToText(TData::real(6.47)), "6.47");
    EXPECT_EQ(datumToText(TData::string("Сталь")), "Сталь");
    EXPECT_EQ(datumToText(TData::null()), "");
    EXPECT_EQ(datumToText(errorDatum(1)), "");
    EXPECT_EQ(datumToText(TData::breakValue()), "");
}

// Rule A then rule B gives the value back for the figures the program shows.
TEST(RuleA, ShownFiguresReadBackToTheirValues) {
    for (const double value : {200.64, 3.991131, 6.47, 111717.52, 0.000014, 43.4807, 0.0001949927623}) {
        SCOPED_TRACE(value);
        EXPECT_NEAR(textToReal(realToText(value)), value, std::abs(value) * 1e-15);
    }
}

// Digits build the value one by one in double precision, so some texts read one bit away
// from the nearest double.
TEST(RuleB, ReadsDigitByDigit) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0.3", 0.30000000000000004},
        {"0.325", 0.32500000000000007},
        {"1144", 1144},
        {"0,325", 325},
        {"1 144", 1144},
        {"+5", 5},
        {"", 0},
        {"12abc3", 123},
        {"1.2.3", 1.2},
        {"-", 0},
        {"-2.5", -2.5},
        {"--5", -5},
        {"2e3", 2000},
        {"1e-2", 0.01},
        {"2E+3", 2000},
        {"5e", 5},
        {"1.5e 3", 1.5},
        {"e5", 0},
        {"0e400", 0},
        {"1e400", std::numeric_limits<double>::infinity()},
        // The power of ten is the nearest double, as the compiler reads the same literal.
        {"1e23", 1e23},
        {"1e210", 1e210},
        {"1e308", 1e308},
        {"1e309", std::numeric_limits<double>::infinity()},
        {"1e-5", 1e-5},
        {"1e-300", 1e-300},
        {"1e-310", 1e-310},
        {"1e-323", 1e-323},
        {"1e-324", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToReal(c.text), c.value);
    }
    EXPECT_NE(textToReal("0.3"), 0.3);
    EXPECT_TRUE(std::signbit(textToReal("-")));
}

// An exponent beyond 32 bits saturates: the value is infinite (which every reader refuses)
// or zero, never the number the wrapped exponent would give.
TEST(RuleB, ExponentsBeyondThirtyTwoBitsSaturate) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"5e2147483647", kInfinity},
        {"5e2147483648", kInfinity},
        {"5e+4294967296", kInfinity},
        {"5e4294967297", kInfinity},
        {"5e18446744073709551616", kInfinity},
        {"5e18446744073709551617", kInfinity},
        {"-5e4294967296", -kInfinity},
        {"5e-2147483648", 0},
        {"5e-2147483649", 0},
        {"1e-4294967296", 0},
        {"5e-18446744073709551616", 0},
        {"0e4294967296", 0},
        {"1.8e308", kInfinity},
        {"-1e309", -kInfinity},
        {"1797693134862315708145274237317043567981e269", kInfinity},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToReal(c.text), c.value);
    }
    EXPECT_TRUE(std::signbit(textToReal("-5e-4294967296")));
    EXPECT_EQ(textToExponent("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(textToExponent("4294967297"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(textToExponent("-12x"), -12);
}

TEST(RuleC, ReadsASignAndDigitsAndWraps) {
    const struct {
        const char* text;
        std::int32_t value;
    } cases[] = {
        {"+12", 12},       {"-12", -12}, {"1 144", 1}, {"", 0},
        {"abc", 0},        {"7.9", 7},   {"- 5", 0},   {"2147483648", -2147483647 - 1},
        {"4294967297", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textToInteger(c.text), c.value);
    }
}

TEST(RuleD, NearestIntegerTiesToEvenLow32Bits) {
    const struct {
        double value;
        std::int32_t integer;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.7, -4},
        {1e10, 1410065408},
        {4294967296.0 + 7, 7},
        {2147483648.0, -2147483647 - 1},
        {1e19, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(realToInteger(c.value), c.integer);
    }
}

TEST(RuleE, DataAsNumbers) {
    EXPECT_EQ(datumToReal(TData::integer(-7)), -7.0);
    EXPECT_EQ(datumToReal(TData::integer(2147483647)), 2147483647.0);
    EXPECT_EQ(datumToReal(TData::real(0.5)), 0.5);
    EXPECT_EQ(datumToReal(TData::string("0.72")), textToReal("0.72"));
    EXPECT_EQ(datumToReal(TData::null()), 0.0);
    EXPECT_EQ(datumToReal(TData::breakValue()), 0.0);
    EXPECT_EQ(datumToInteger(TData::real(3.5)), 4);
    EXPECT_EQ(datumToInteger(TData::string("255")), 255);
    EXPECT_EQ(datumToInteger(TData::null()), 0);
}

TEST(RoundToStep, RoundsTiesToEven) {
    EXPECT_EQ(realToText(roundToStep(200.639815240725, 0.01)), "200.64");
    EXPECT_EQ(realToText(roundToStep(3.99113082039911, 0.000001)), "3.991131");
    EXPECT_EQ(realToText(roundToStep(0.0000144601, 0.000001)), "0.000014");
    EXPECT_EQ(roundToStep(0.125, 0.25), 0.0);
    EXPECT_EQ(roundToStep(0.375, 0.25), 0.5);
    EXPECT_EQ(roundToStep(-0.375, 0.25), -0.5);
}

// A finite value stays finite whatever its size: the quotient by a small step may leave the
// double range, the rounded value may not, and it stays the value to the last digits.
TEST(RoundToStep, HugeFiniteValuesStayFinite) {
    const double kMax = std::numeric_limits<double>::max();
    for (const double step : {0.01, 0.000001}) {
        for (const double value : {1e300, 1e303, 1e305, 1e306, 1e307, 1e308, kMax}) {
            for (const double signedValue : {value, -value}) {
                SCOPED_TRACE(::testing::Message() << signedValue << " to " << step);
                const double rounded = roundToStep(signedValue, step);
                ASSERT_TRUE(std::isfinite(rounded));
                EXPECT_NEAR(rounded / signedValue, 1.0, 1e-15);
            }
        }
    }
    EXPECT_EQ(realToText(roundToStep(1e303, 0.000001)), "1" + std::string(303, '0'));
    EXPECT_EQ(roundToStep(std::numeric_limits<double>::infinity(), 0.01),
              std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(roundToStep(std::nan(""), 0.01)));
}

TEST(FieldText, Grammar) {
    const struct {
        const char* text;
        FieldText expected;
    } cases[] = {
        {"5", FieldText::Valid},           {"5.", FieldText::Valid},       {"5.25", FieldText::Valid},
        {".25", FieldText::Valid},         {"-5", FieldText::Valid},       {"+5", FieldText::Valid},
        {"1e5", FieldText::Valid},         {"1E5", FieldText::Valid},      {"1.5e-3", FieldText::Valid},
        {"1.5 e 3", FieldText::Valid},     {"1.5e 3", FieldText::Valid},   {"1e\t+\t3", FieldText::Valid},
        {"5 ", FieldText::Valid},          {"", FieldText::Incomplete},    {"-", FieldText::Incomplete},
        {"+", FieldText::Incomplete},      {".", FieldText::Incomplete},   {"-.", FieldText::Incomplete},
        {"1e", FieldText::Incomplete},     {"1e-", FieldText::Incomplete}, {"1e ", FieldText::Incomplete},
        {"1 e - ", FieldText::Incomplete}, {",", FieldText::Invalid},      {"0,325", FieldText::Invalid},
        {"1,", FieldText::Invalid},        {"a", FieldText::Invalid},      {" 5", FieldText::Invalid},
        {"5e3x", FieldText::Invalid},      {"1.2.3", FieldText::Invalid},  {"5 5", FieldText::Invalid},
        {"e5", FieldText::Invalid},        {"1e5.", FieldText::Invalid},   {"--1", FieldText::Invalid},
        {"1e5 ", FieldText::Invalid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(classifyFieldText(c.text), c.expected);
    }
}

} // namespace
} // namespace gasline
