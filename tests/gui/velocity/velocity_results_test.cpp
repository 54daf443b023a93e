// The velocity page calculating as the user drives it: typing into the fields, the
// diameter page choosing the pressure class, Calculate on the velocity tab.
#include "engineering/network_categories.h"
#include "velocity_page_fixture.h"

#include <QLabel>

namespace gasline::testing {
namespace {

struct ShownResults {
    const char* name;
    const char* flow; // typed; nullptr keeps the start value
    const char* diameter;
    const char* velocity;
    bool velocityRed;
    const char* reynolds;
    bool reynoldsRed;
    const char* pressureDrop;
    friend void PrintTo(const ShownResults& row, std::ostream* out) { *out << row.name; }
};

// The specific allowable loss depends on neither flow nor diameter.
constexpr const char* kStartSpecificLoss = "3.991131";

class ShownResultsTest : public VelocityPageTest, public ::testing::WithParamInterface<ShownResults> {};

TEST_P(ShownResultsTest, ShowsRoundedResultsInTheirColours) {
    const ShownResults& row = GetParam();
    if (row.flow != nullptr) {
        type(kFlow, QString::fromUtf8(row.flow));
    }
    if (row.diameter != nullptr) {
        type(kDiameter, QString::fromUtf8(row.diameter));
    }
    calculate();

    EXPECT_EQ(result(kVelocity).firstLine(), row.velocity);
    EXPECT_EQ(result(kVelocity).firstLineColour(), row.velocityRed ? kRed : kBlack);
    EXPECT_EQ(result(kReynolds).firstLine(), row.reynolds);
    EXPECT_EQ(result(kReynolds).firstLineColour(), row.reynoldsRed ? kRed : kBlack);
    EXPECT_EQ(result(kPressureDrop).firstLine(), row.pressureDrop);
    EXPECT_EQ(result(kPressureDrop).firstLineColour(), kBlack);
    EXPECT_EQ(result(kSpecificLoss).firstLine(), kStartSpecificLoss);
    EXPECT_TRUE(fake.boxes.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    VelocityPage, ShownResultsTest,
    ::testing::Values(
        ShownResults{"StartValues", nullptr, nullptr, "6.47", false, "111717.52", true, "43.4807"},
        ShownResults{"Flow100Diameter100", "100", "100", "3.54", false, "24413.79", false, "46.782962"},
        ShownResults{"VelocityRoundedToTheLimit", "1237", nullptr, "7", false, "120799.45", true,
                     "50.015355"},
        ShownResults{"VelocityAboveTheLimit", "1238", nullptr, "7.01", true, "120897.1", true, "50.087844"},
        // Unrounded 100000.0034: shown as 100000, so black, and the smooth-pipe friction
        // factor is taken (the turbulent one would give 12.560361).
        ShownResults{"ReynoldsRoundedToTheThreshold", "1450.00005", "354", "4.09", false, "100000", false,
                     "12.437018"},
        ShownResults{"ReynoldsAboveTheThreshold", "1450.2", "354", "4.09", false, "100013.79", true,
                     "12.563458"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VelocityPageTest, StartsWithZerosAndEmptyResultValues) {
    for (const QString& name : {kVelocity, kReynolds, kSpecificLoss, kPressureDrop}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(result(name).content(), "0");
    }
    EXPECT_EQ(shared("скорость газа"), TData::null());
    EXPECT_EQ(shared("Удельные потери"), TData::null());
    EXPECT_EQ(shared("Стандартный расход"), TData::string("1144"));
    EXPECT_EQ(shared("Диаметр газопровода"), TData::string("250"));
    EXPECT_EQ(shared("Давление газа"), TData::string("0.325"));
}

TEST_F(VelocityPageTest, KeepsTheShownVelocityAndThePressureDropForTheReport) {
    calculate();

    // The velocity field holds its value twice: the coloured line above the plain one.
    EXPECT_EQ(result(kVelocity).content(), "6.47\n6.47");
    EXPECT_EQ(result(kReynolds).content(), "111717.52\n111717.52");
    EXPECT_EQ(shared("скорость газа"), TData::string("6.47"));
    const TData pressureDrop = shared("Удельные потери");
    EXPECT_EQ(pressureDrop.kind(), DataKind::Real);
    EXPECT_EQ(datumToText(pressureDrop), "43.4807");
}

TEST_F(VelocityPageTest, PressureDropAndSpecificLossKeepTheirHistory) {
    calculate();
    type(kFlow, "100");
    type(kDiameter, "100");
    calculate();

    EXPECT_EQ(result(kPressureDrop).content(), "46.782962\n43.4807\n0");
    EXPECT_EQ(result(kSpecificLoss).content(), "3.991131\n3.991131\n0");
    EXPECT_EQ(result(kVelocity).content(), "3.54\n3.54");
    EXPECT_EQ(datumToText(shared("Удельные потери")), "46.782962");
}

TEST_F(VelocityPageTest, NetworkPressureModeUsesThePressureAndTheMediumHighFormula) {
    page.usePressureClass(mediumHighPressureClass());
    calculate();

    EXPECT_TRUE(control(kPressure).isEnabled());
    EXPECT_EQ(result(kVelocity).firstLine(), "1.99");
    EXPECT_EQ(result(kPressureDrop).firstLine(), "0.000014");
    EXPECT_EQ(control<QLabel>("pressureDropCaption").text(), "Падение давления на расч. длине газ-да (МПа2)");
    EXPECT_TRUE(fake.boxes.boxes.empty());
}

TEST_F(VelocityPageTest, SwitchingBackToLowPressureDisablesThePressureAgain) {
    page.usePressureClass(mediumHighPressureClass());
    page.usePressureClass(lowPressureClass());
    calculate();

    EXPECT_FALSE(control(kPressure).isEnabled());
    EXPECT_EQ(result(kVelocity).firstLine(), "6.47");
}

TEST_F(VelocityPageTest, PressureClassChangesTheVelocityLimitFromTheNextDisplayOn) {
    page.usePressureClass(mediumHighPressureClass());
    type(kFlow, "5743"); // 9.9996 m/s at 0.325 MPa
    calculate();
    EXPECT_EQ(result(kVelocity).firstLine(), "10");
    EXPECT_EQ(result(kVelocity).firstLineColour(), kBlack);

    page.usePressureClass(lowPressureClass());
    EXPECT_EQ(result(kVelocity).firstLineColour(), kBlack) << "the shown velocity is not repainted";

    type(kFlow, "1767"); // 9.9992 m/s at normal conditions
    calculate();
    EXPECT_EQ(result(kVelocity).firstLine(), "10");
    EXPECT_EQ(result(kVelocity).firstLineColour(), kRed);
}

TEST_F(VelocityPageTest, PressureTextFromTheDiameterPageCountsWhileTheFieldIsDisabled) {
    page.setPressure(0.5);

    auto& pressure = control<QLineEdit>(kPressure);
    EXPECT_FALSE(pressure.isEnabled());
    EXPECT_EQ(pressure.text(), "0.5");
    EXPECT_EQ(shared("Давление газа"), TData::real(0.5));

    page.usePressureClass(mediumHighPressureClass());
    calculate();
    EXPECT_EQ(result(kVelocity).firstLine(), "1.29");
}

TEST_F(VelocityPageTest, TheDiameterPageHearsOfANewFlowBeforeTheSharedValueChanges) {
    std::vector<std::pair<double, TData>> heard; // the new flow, the shared value at that moment
    QObject::connect(&page, &VelocityPage::flowChanged, &window,
                     [&](double flow) { heard.emplace_back(flow, shared("Стандартный расход")); });

    type(kFlow, "50");

    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::make_pair(5.0, TData::string("1144")));
    EXPECT_EQ(heard[1], std::make_pair(50.0, TData::real(5)));
    EXPECT_EQ(shared("Стандартный расход"), TData::real(50));
}

TEST_F(VelocityPageTest, AnEmptiedDiameterFieldLeavesTheLastValidDiameter) {
    type(kDiameter, "100");
    empty(kDiameter);
    calculate();

    EXPECT_EQ(control<QLineEdit>(kDiameter).text(), "");
    EXPECT_EQ(result(kVelocity).firstLine(), "40.46");
    EXPECT_TRUE(fake.boxes.boxes.empty());
}

struct InputError {
    const char* name;
    QString field;
    const char* text;
    std::size_t boxes;
    friend void PrintTo(const InputError& row, std::ostream* out) { *out << row.name; }
};

class InputErrorTest : public VelocityPageTest, public ::testing::WithParamInterface<InputError> {};

// Every failure shows the same box once; no pressure drop is computed, and the specific
// allowable loss, which needs neither flow nor diameter, is still shown.
TEST_P(InputErrorTest, ShowsOneBoxPerFailureAndGoesOn) {
    type(GetParam().field, QString::fromUtf8(GetParam().text));
    calculate();

    EXPECT_EQ(fake.boxes.boxes, std::vector<RecordedBox>(GetParam().boxes, kCheckInputBox));
    EXPECT_EQ(result(kPressureDrop).content(), "0");
    EXPECT_EQ(shared("Удельные потери"), TData::null());
    EXPECT_EQ(result(kSpecificLoss).firstLine(), kStartSpecificLoss);
}

INSTANTIATE_TEST_SUITE_P(VelocityPage, InputErrorTest,
                         ::testing::Values(
                             // The velocity and the Reynolds number divide by zero, the friction factor reads
                             // the failed Reynolds number.
                             InputError{"DiameterZero", kDiameter, "0", 3},
                             // Re = 0 takes the smooth-pipe friction factor, which divides by 0^0.25.
                             InputError{"FlowZero", kFlow, "0", 1},
                             // A negative Re cannot be raised to the power 0.25.
                             InputError{"NegativeFlow", kFlow, "-100", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VelocityPageTest, AFailedVelocityLeavesTheVelocityFieldAsItWas) {
    calculate();
    type(kDiameter, "0");
    calculate();

    EXPECT_EQ(result(kVelocity).content(), "6.47\n6.47");
    EXPECT_EQ(result(kReynolds).content(), "111717.52\n111717.52");
}

} // namespace
} // namespace gasline::testing
