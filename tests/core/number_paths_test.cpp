// Three readers of number text must agree: the field grammar that decides what a numeric
// field accepts, the formula scanner that reads a number inside a formula, and the
// text-to-number rule by which a field's text becomes the value the formulas read.
#include "formula/math_parse.h"
#include "formula/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace gasline {
namespace {

class NoBoxes final : public MessageBoxes {
public:
    void show(const std::string&, const std::string&) override {}
};

// Number texts as a user types them: an optional sign, digits (leading zeros, runs longer than
// a double holds), a fraction, an exponent with or without its sign.
std::string generateNumberText(std::mt19937& random) {
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const auto digits = [&](int count) {
        std::string run;
        for (int i = 0; i < count; ++i) {
            run += static_cast<char>('0' + pick(10));
        }
        return run;
    };
    std::string text = pick(4) == 0 ? "-" : "";
    text += digits(1 + pick(pick(4) == 0 ? 25 : 6));
    if (pick(2) == 0) {
        // Appended piece by piece: GCC 12 mis-warns (-Wrestrict) on "." + a temporary.
        text += '.';
        text += digits(1 + pick(pick(4) == 0 ? 25 : 6));
    }
    if (pick(3) == 0) {
        text += pick(2) == 0 ? "e" : "E";
        const int sign = pick(3);
        text += sign == 0 ? "-" : sign == 1 ? "+" : "";
        text += std::to_string(pick(300));
    }
    return text;
}

TEST(NumberPathsTest, FieldGrammarScannerAndTextRuleAgree) {
    std::mt19937 random(42);
    NoBoxes boxes;
    MathParse formula({.formula = "0", .argCount = 0}, boxes);
    std::optional<double> read;
    formula.onComputed([&read](const TData& value) { read = value.realValue(); });
    formula.onFailed([&read](const TData&) { read.reset(); });

    for (int i = 0; i < 20000; ++i) {
        const std::string text = generateNumberText(random);
        SCOPED_TRACE(text);
        // A field takes it as a complete number ...
        ASSERT_EQ(classifyFieldText(text), FieldText::Valid);
        // ... and a formula made of it reads the same number the field hands on.
        ASSERT_EQ(formula.setFormulaText(text), SetFormulaResult::Accepted);
        formula.calculate();
        const double value = textToReal(text);
        if (!std::isfinite(value)) {
            // Too large for a double: no formula computes with it.
            ASSERT_FALSE(read.has_value());
            continue;
        }
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(*read, value);
        // What the program writes of that number reads back as a number the field takes.
        ASSERT_EQ(classifyFieldText(realToText(value)), FieldText::Valid);
    }
}

// Past the range of a double, and exponents at the edges of 32 and 64 bits with and without
// sign: the field takes the text as typed, but a formula made of it and a formula that reads
// it from a field both refuse it, or agree on zero.
TEST(NumberPathsTest, NumbersBeyondADoubleAreRefusedByEveryReader) {
    NoBoxes boxes;
    const struct {
        const char* text;
        bool refused; // otherwise the value is zero
    } cases[] = {
        {"1e309", true},          {"-1e309", true},         {"1.8e308", true},
        {"5e2147483648", true},   {"5e4294967296", true},   {"5e4294967297", true},
        {"5e+4294967296", true},  {"-5e4294967296", true},  {"5e18446744073709551616", true},
        {"1e-2147483649", false}, {"1e-4294967296", false}, {"-1e-18446744073709551616", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(classifyFieldText(c.text), FieldText::Valid);
        MathParse token({.formula = c.text, .argCount = 0}, boxes);
        MathParse argument({.formula = "%1 + 0", .argCount = 1}, boxes);
        argument.connectArgument(1, [&c](const TData&) { return TData::real(textToReal(c.text)); });
        MathParse stringArgument({.formula = "%1 + 0", .argCount = 1}, boxes);
        stringArgument.connectArgument(1, [&c](const TData&) { return TData::string(c.text); });
        for (MathParse* formula : {&token, &argument, &stringArgument}) {
            std::optional<double> read;
            formula->onComputed([&read](const TData& value) { read = value.realValue(); });
            formula->onFailed([&read](const TData&) { read.reset(); });
            formula->calculate();
            if (c.refused) {
                EXPECT_FALSE(read.has_value());
            } else {
                EXPECT_EQ(read, 0.0);
            }
        }
    }
}

} // namespace
} // namespace gasline
