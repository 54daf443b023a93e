#include "engineering/formula_run.h"
#include "engineering/page_formula_texts.h"
#include "engineering/velocity_calculation.h"
#include "formula/number_text.h"

#include <cmath>
#include <gtest/gtest.h>

namespace gasline {
namespace {

// The velocity page's readings at its start values, in a pressure class.
VelocityReadings startReadings(const PressureClass& pressureClass) {
    return {.flow = TData::string("1144"),
            .diameter = TData::string("250"),
            .pressure = TData::string("0.325"),
            .density = TData::string("0.72"),
            .length = TData::string("41"),
            .allowableLoss = TData::string("180"),
            .pressureClass = &pressureClass};
}

TEST(VelocityCalculationTest, StartValuesInBothPressureClasses) {
    VelocityCalculation calculation;
    const VelocityResult low = calculation.calculate(startReadings(lowPressureClass()));
    ASSERT_TRUE(low.velocity && low.flow.reynolds && low.flow.pressureDrop && low.specificLoss);
    EXPECT_EQ(low.velocity->text, "6.47");
    EXPECT_FALSE(low.velocity->overLimit);
    EXPECT_EQ(low.flow.reynolds->text, "111717.52");
    EXPECT_TRUE(low.flow.reynolds->overLimit);
    EXPECT_EQ(realToText(*low.flow.pressureDrop), "43.4807");
    EXPECT_EQ(realToText(*low.specificLoss), "3.991131");
    EXPECT_EQ(low.failedSteps, 0);

    // At the network's pressure the gas is denser and slower; the drop is P1² − P2² in MPa².
    const VelocityResult mediumHigh = calculation.calculate(startReadings(mediumHighPressureClass()));
    ASSERT_TRUE(mediumHigh.velocity && mediumHigh.flow.pressureDrop);
    EXPECT_EQ(mediumHigh.velocity->text, "1.99");
    EXPECT_EQ(realToText(*mediumHigh.flow.pressureDrop), "0.000014");
    EXPECT_EQ(mediumHigh.failedSteps, 0);
}

TEST(VelocityCalculationTest, TheNetworkPressureVelocityBeforeRounding) {
    FormulaRun velocity(formulas::kVelocityAtNetworkPressure, 3);
    const std::optional<double> value =
        velocity.run({TData::string("1144"), TData::string("250"), TData::string("0.325")});
    ASSERT_TRUE(value);
    EXPECT_EQ(realToText(*value), "1.9919125322079");
}

// The velocity page decides the regime on the Reynolds number as shown but computes the
// friction factor from the unrounded one; the diameter page takes the shown one for both.
TEST(VelocityCalculationTest, FrictionFromTheUnroundedOrTheShownReynoldsNumber) {
    FlowRegimeCalculation flow;
    FlowRegimeReadings readings{.flow = TData::real(1450.00005),
                                .diameter = TData::real(354),
                                .density = TData::real(0.72),
                                .length = TData::real(41),
                                .pressureDropFormula = formulas::kLowPressureDrop,
                                .frictionFromShownReynolds = false,
                                .frictionAfterFailedReynolds = true};
    const FlowRegimeResult unrounded = flow.calculate(readings);
    readings.frictionFromShownReynolds = true;
    const FlowRegimeResult shown = flow.calculate(readings);
    ASSERT_TRUE(unrounded.reynolds && shown.reynolds && unrounded.pressureDrop && shown.pressureDrop);
    // Unrounded 100000.0034, shown as 100000: not above the threshold, smooth-pipe friction.
    EXPECT_EQ(unrounded.reynolds->text, "100000");
    EXPECT_FALSE(unrounded.reynolds->overLimit);
    EXPECT_EQ(realToText(*unrounded.pressureDrop), "12.437018");
    EXPECT_DOUBLE_EQ(*shown.frictionFactor, 0.3164 / std::pow(100000.0, 0.25));
    EXPECT_NE(*shown.frictionFactor, *unrounded.frictionFactor);
}

// A failed Reynolds number: the velocity page runs the friction factor, which fails on it
// too (two boxes); the diameter page derives nothing further.
TEST(VelocityCalculationTest, AFailedReynoldsNumber) {
    FlowRegimeCalculation flow;
    FlowRegimeReadings readings{.flow = TData::real(1144),
                                .diameter = TData::real(0),
                                .density = TData::real(0.72),
                                .length = TData::real(41),
                                .pressureDropFormula = formulas::kLowPressureDrop,
                                .frictionFromShownReynolds = false,
                                .frictionAfterFailedReynolds = true};
    EXPECT_EQ(flow.calculate(readings).failed,
              (std::vector{FlowStep::ReynoldsNumber, FlowStep::FrictionFactor}));
    readings.frictionAfterFailedReynolds = false;
    EXPECT_EQ(flow.calculate(readings).failed, (std::vector{FlowStep::ReynoldsNumber}));

    VelocityCalculation calculation;
    VelocityReadings velocityReadings = startReadings(lowPressureClass());
    velocityReadings.diameter = TData::real(0);
    const VelocityResult result = calculation.calculate(velocityReadings);
    EXPECT_EQ(result.failedSteps, 3);
    EXPECT_FALSE(result.velocity);
    EXPECT_TRUE(result.specificLoss);
}

} // namespace
} // namespace gasline
