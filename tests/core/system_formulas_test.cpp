// Every formula text the pages use, evaluated with the inputs the pages hand it, gives the
// figures the pages show; and each agrees with the same formula written out in C++.
#include "engineering/page_formula_texts.h"
#include "formula/number_text.h"
#include "formula_cases.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace gasline::testing {
namespace {

// The texts the program computes with, from the one place both pages take them.
using namespace formulas;
constexpr const char* kVelocityAtStart = kVelocityBeforeCategoryChoice;
constexpr const char* kVelocityNormal = kVelocityAtNormalConditions;
constexpr const char* kVelocityAtPressure = kVelocityAtNetworkPressure;
constexpr const char* kReynolds = kReynoldsNumber;
constexpr const char* kFrictionAbove100000 = kTurbulentFrictionFactor;
constexpr const char* kFrictionUpTo100000 = kSmoothPipeFrictionFactor;
constexpr const char* kPressureDropLow = kLowPressureDrop;
constexpr const char* kPressureDropHigh = kMediumHighPressureDrop;
constexpr const char* kSpecificLoss = kSpecificAllowableLoss;

// A number as the formula language and the program's texts read it: digit by digit, so
// "0.001" is one bit above the double nearest to 0.001. The C++ twins of the formulas use
// these values for the numbers written in the formula texts.
double read(const char* text) {
    return textToReal(text);
}

const double kViscosity = read(kKinematicViscosity);
const double kPressureConstantValue = read(kPressureConstant);

constexpr double kPi = std::numbers::pi;

double valueOf(const std::string& formula, const std::vector<TData>& arguments) {
    const Outcome outcome = evaluate(formula, arguments);
    EXPECT_FALSE(outcome.error.has_value()) << formula << ": " << *outcome.error;
    return outcome.value.value_or(NAN);
}

double valueOf(const std::string& formula, const std::vector<double>& arguments) {
    std::vector<TData> data;
    for (const double a : arguments) {
        data.push_back(TData::real(a));
    }
    return valueOf(formula, data);
}

std::string shown(double value, double step) {
    return realToText(roundToStep(value, step));
}

// Agreement of a formula text with its C++ twin: identical for plain arithmetic, within a
// few units in the last place where powers and logarithms are carried in extended precision.
void expectAgree(double fromText, double fromCpp, int ulps) {
    EXPECT_NEAR(fromText, fromCpp, std::abs(fromCpp) * ulps * DBL_EPSILON);
}

double velocityNormalInCpp(double q, double d) {
    const double metres = d * read("0.001");
    return q / ((kPi / 4) * (metres * metres) * 3600);
}

TEST(SystemFormulas, VelocityPageVelocity) {
    // Start texts of the velocity page: flow "1144", diameter "250", pressure "0.325".
    const auto start = texts({"1144", "250", "0.325"});
    const double normal = valueOf(kVelocityNormal, start);
    const double atPressure = valueOf(kVelocityAtPressure, start);
    EXPECT_EQ(realToText(normal), "6.47371572967567");
    EXPECT_EQ(shown(normal, 0.01), "6.47");
    EXPECT_EQ(realToText(atPressure), "1.9919125322079");
    EXPECT_EQ(realToText(valueOf(kVelocityNormal, texts({"1144", "100"}))), "40.4607233104729");
    EXPECT_EQ(shown(valueOf(kVelocityNormal, texts({"100", "100"})), 0.01), "3.54");

    expectAgree(normal, velocityNormalInCpp(1144, 250), 1);
    expectAgree(atPressure, velocityNormalInCpp(1144, 250) / 10 / read("0.325"), 1);
}

// The start formula of the diameter results group is evaluated strictly left to right and
// gives the low-pressure velocity up to the last digits.
TEST(SystemFormulas, StartVelocityFormulaAgreesWithTheLowPressureOne) {
    for (const auto& [q, d] : {std::pair{1144.0, 250.0}, {1144.0, 180.0}, {100.0, 100.0}, {1144.0, 40.0}}) {
        SCOPED_TRACE(d);
        const double leftToRight = valueOf(kVelocityAtStart, std::vector<double>{q, d});
        EXPECT_EQ(leftToRight, q / 3600 / kPi / d / d * 4000000);
        expectAgree(leftToRight, valueOf(kVelocityNormal, std::vector<double>{q, d}), 4);
    }
}

TEST(SystemFormulas, DiameterPageVelocityInTheStandardPipe) {
    const auto low = [](const char* d) { return valueOf(kVelocityNormal, texts({"1144", d})); };
    EXPECT_EQ(shown(low("250"), 0.01), "6.47");
    EXPECT_EQ(shown(low("180"), 0.01), "12.49");
    EXPECT_EQ(shown(valueOf(kVelocityAtPressure, texts({"1144", "40", "0.325"})), 0.01), "77.81");
}

TEST(SystemFormulas, ReynoldsNumber) {
    const struct {
        double q;
        const char* d;
        const char* shownRe;
    } cases[] = {
        {1144, "250", "111717.52"},
        {1144, "180", "155163.22"},
        {1144, "40", "698234.48"},
        {100, "100", "24413.79"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownRe);
        const double re =
            valueOf(kReynolds, {TData::real(c.q), TData::string(c.d), TData::string(kKinematicViscosity)});
        EXPECT_EQ(shown(re, 0.01), c.shownRe);
        EXPECT_EQ(re, (read("0.0354") * c.q) / (read(c.d) / 10) / kViscosity);
    }
}

// Reynolds number, friction factor and pressure drop chained as the pages chain them: the
// friction factor reads the Reynolds number (the velocity page its unrounded value, the
// diameter page the value rounded to 0.01), and the pressure drop takes the friction factor
// from the datum that comes with Calculate, its %1 being unconnected.
struct PressureDropCase {
    const char* name;
    double q;
    const char* d;
    bool roundedRe;
    const char* dropFormula;
    const char* shownDrop;
};

double frictionFactorInCpp(double re) {
    return re > 100000 ? 1 / std::pow(read("1.82") * std::log10(re) - read("1.64"), 2)
                       : read("0.3164") / std::pow(re, 0.25);
}

TEST(SystemFormulas, FrictionFactorAndPressureDrop) {
    const PressureDropCase cases[] = {
        {"velocity page, start values", 1144, "250", false, kPressureDropLow, "43.4807"},
        {"diameter page, steel", 1144, "250", true, kPressureDropLow, "43.4807"},
        {"diameter page, polyethylene", 1144, "180", true, kPressureDropLow, "210.017271"},
        {"diameter page, medium/high pressure", 1144, "40", true, kPressureDropHigh, "0.097069"},
        {"velocity page, medium/high pressure", 1144, "250", false, kPressureDropHigh, "0.000014"},
        {"velocity page, flow 100", 100, "100", false, kPressureDropLow, "46.782962"},
        {"diameter page, flow 100", 100, "100", true, kPressureDropLow, "46.782964"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageBoxes boxes;
        MathParse reynolds(settingsOf(kReynolds, 3), boxes);
        MathParse friction(settingsOf(kFrictionAbove100000, 1), boxes);
        MathParse drop(settingsOf(c.dropFormula, 6), boxes);
        const double d = read(c.d);
        reynolds.connectArgument(1, [&c](const TData&) { return TData::real(c.q); });
        reynolds.connectArgument(2, [&c](const TData&) { return TData::string(c.d); });
        reynolds.connectArgument(3, [](const TData&) { return TData::string(kKinematicViscosity); });
        double re = 0;
        reynolds.onComputed([&](const TData& result) {
            re = c.roundedRe ? roundToStep(result.realValue(), 0.01) : result.realValue();
            friction.setFormulaText(roundToStep(result.realValue(), 0.01) > 100000 ? kFrictionAbove100000
                                                                                   : kFrictionUpTo100000);
        });
        friction.connectArgument(1, [&](const TData&) { return TData::real(re); });
        friction.onComputed([&](const TData& lambda) { drop.calculate(lambda); });
        drop.connectArgument(2, [&c](const TData&) { return TData::real(c.q); });
        drop.connectArgument(3, [](const TData&) { return TData::string("0.72"); });
        drop.connectArgument(4, [](const TData&) { return TData::string("41"); });
        drop.connectArgument(5, [&c](const TData&) { return TData::string(c.d); });
        drop.connectArgument(6, [](const TData&) { return TData::string(kPressureConstant); });
        std::optional<double> dropValue;
        drop.onComputed([&](const TData& result) { dropValue = result.realValue(); });

        reynolds.calculate();
        friction.calculate();
        ASSERT_TRUE(dropValue.has_value());
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_EQ(shown(*dropValue, 0.000001), c.shownDrop);

        const double lambda = friction.value().realValue();
        expectAgree(lambda, frictionFactorInCpp(re), 4);
        const double dropInCpp =
            c.dropFormula == kPressureDropLow
                ? read("626.1") * lambda * (c.q * c.q) * read("0.72") * 41 / std::pow(d / 10, 5)
                : kPressureConstantValue * lambda * (c.q * c.q) * read("0.72") * 41 * read("1.1") / 81 / kPi /
                      kPi / std::pow(d * read("0.1"), 5);
        expectAgree(*dropValue, dropInCpp, 8);
    }
}

TEST(SystemFormulas, FrictionFactorFigures) {
    EXPECT_NEAR(valueOf(kFrictionAbove100000, std::vector<double>{111717.52}), 0.0175543383, 1e-10);
    EXPECT_NEAR(valueOf(kFrictionUpTo100000, std::vector<double>{24413.79}), 0.0253120706, 1e-10);
    // The velocity page's medium/high-pressure drop before rounding.
    const double re = (read("0.0354") * 1144) / (250.0 / 10) / kViscosity;
    const double lambda = frictionFactorInCpp(re);
    const double drop = valueOf(kPressureDropHigh, {TData::real(lambda), TData::string("1144"),
                                                    TData::string("0.72"), TData::string("41"),
                                                    TData::string("250"), TData::string(kPressureConstant)});
    EXPECT_EQ(realToText(drop).substr(0, 11), "0.000014460");
}

// The design diameter with the specific allowable loss read from the Value point of the
// specific-loss formula, as the diameter page connects them.
struct DesignCase {
    const char* name;
    const char* a; // the A field: "626", or the pressure coefficient written by rule A
    const char* b;
    const char* m;
    const char* m1;
    const char* allowableLoss;
    double expected;
    const char* shownDiameter;
    const char* shownSpecificLoss;
};

TEST(SystemFormulas, DesignDiameter) {
    const double coefficient = valueOf(kPressureCoefficient, texts({"0.325"}));
    EXPECT_NEAR(coefficient, 0.0001949927623, 1e-13);
    expectAgree(coefficient, read("0.101325") / (read("0.325") * 162 * kPi * kPi), 2);
    const std::string coefficientText = realToText(coefficient);

    const DesignCase cases[] = {
        {"low pressure, steel", kLowPressureCoefficient, "0.022", "2", "5", "180", 200.6398152, "200.64",
         "3.991131"},
        {"low pressure, polyethylene", kLowPressureCoefficient, "0.0446", "1.75", "4.75", "180", 188.1952631,
         "188.2", "3.991131"},
        {"medium/high pressure, steel", coefficientText.c_str(), "0.022", "2", "5", "0.18", 39.91222607,
         "39.91", "0.003991"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessageBoxes boxes;
        MathParse specificLoss(settingsOf(kSpecificLoss, 2), boxes);
        specificLoss.connectArgument(1, [&c](const TData&) { return TData::string(c.allowableLoss); });
        specificLoss.connectArgument(2, [](const TData&) { return TData::string("41"); });
        MathParse diameter(settingsOf(kDesignDiameter, 7), boxes);
        const std::vector<TData> inputs = {TData::string(c.a),    TData::string(c.b), TData::string("0.72"),
                                           TData::string("1144"), TData::string(c.m), TData::null(),
                                           TData::string(c.m1)};
        for (int k = 1; k <= 7; ++k) {
            diameter.connectArgument(
                k,
                k == 6 ? specificLoss.valuePoint() : [datum = inputs[k - 1]](const TData&) { return datum; });
        }
        specificLoss.calculate();
        diameter.calculate();
        ASSERT_TRUE(boxes.boxes.empty());
        const double loss = specificLoss.value().realValue();
        const double d = diameter.value().realValue();
        EXPECT_EQ(shown(loss, 0.000001), c.shownSpecificLoss);
        EXPECT_NEAR(d, c.expected, 5e-8);
        EXPECT_EQ(shown(d, 0.01), c.shownDiameter);

        EXPECT_EQ(loss, read(c.allowableLoss) / (read("1.1") * 41));
        const double dInCpp =
            10 * std::pow(read(c.a) * read(c.b) * read("0.72") * std::pow(1144.0, read(c.m)) / loss,
                          1 / read(c.m1));
        expectAgree(d, dInCpp, 4);
    }
}

// The failures the pages meet with their formulas, and one value that is no failure.
TEST(SystemFormulas, FailuresOfThePages) {
    const struct {
        const char* name;
        const char* formula;
        std::vector<TData> arguments;
        Expected expected;
    } cases[] = {
        {"zero diameter in the velocity", kVelocityNormal, texts({"1144", "0"}), calculationErrorAt(41)},
        {"zero pressure in the velocity", kVelocityAtPressure, texts({"1144", "250", "0"}),
         calculationErrorAt(53)},
        {"zero diameter in the Reynolds number", kReynolds, texts({"1144", "0", kKinematicViscosity}),
         calculationErrorAt(26)},
        {"zero Reynolds number", kFrictionUpTo100000, texts({"0"}), calculationErrorAt(14)},
        {"negative Reynolds number", kFrictionUpTo100000, texts({"-5"}), calculationErrorAt(14)},
        {"zero length in the specific loss", kSpecificLoss, texts({"180", "0"}), calculationErrorAt(15)},
        {"no material chosen", kDesignDiameter, texts({"626", "", "0.72", "1144", "", "3.99", ""}),
         calculationErrorAt(55)},
        {"no category chosen", kDesignDiameter, texts({"", "0.022", "0.72", "1144", "2", "3.99", "5"}),
         is(0)},
        {"failed specific loss",
         kDesignDiameter,
         {TData::string("626"), TData::string("0.022"), TData::string("0.72"), TData::string("1144"),
          TData::string("2"), errorDatum(1), TData::string("5")},
         calculationErrorAt(41)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectOutcome(evaluate(c.formula, c.arguments), c.expected);
    }
}

} // namespace
} // namespace gasline::testing
