/*
 * Drives the diameter page through DiameterPageDriver: a test chooses a network category and a
 * pipe material, types inputs, calls calculate, and reads the result fields, the shared values and
 * the colours. The fakes stand in for message boxes, shared values, the shell and timers, so a
 * test can assert that no box appeared and can tick the blinking timer by hand. kDefaults holds
 * the results expected for each category and material from default inputs; several tests replay
 * it.
 */
#include "diameter_page_driver.h"
#include "elements/lookup_list.h"
#include "formula/number_text.h"

namespace gasline::testing {
namespace {

// coefficientA is the exact text expected in the A field, and results holds the figures and
// velocity colour that expectResults checks.
struct CalculationCase {
    const char* name;
    int category;
    PipeKind material;
    const char* coefficientA;
    Results results;
};

// The low-pressure categories share A = 626 and differ in their allowable loss; the
// medium/high-pressure one computes A from the pressure (0.101325 / (0.325 * 162 * pi^2)).
const CalculationCase kDefaults[] = {
    {"low pressure, steel",
     LowPressureNetwork,
     PipeKind::Steel,
     "626",
     {"200.64", "3.991131", "250", "6.47", kBlack, "111717.52", "43.4807"}},
    {"low pressure, polyethylene",
     LowPressureNetwork,
     PipeKind::Polyethylene,
     "626",
     {"188.2", "3.991131", "180", "12.49", kRed, "155163.22", "210.017271"}},
    {"low pressure distribution, steel",
     LowPressureDistribution,
     PipeKind::Steel,
     "626",
     {"217.59", "2.660754", "250", "6.47", kBlack, "111717.52", "43.4807"}},
    {"low pressure distribution, polyethylene",
     LowPressureDistribution,
     PipeKind::Polyethylene,
     "626",
     {"204.97", "2.660754", "200", "10.12", kRed, "139646.9", "126.701698"}},
    {"low pressure service, steel",
     LowPressureService,
     PipeKind::Steel,
     "626",
     {"249.94", "1.330377", "250", "6.47", kBlack, "111717.52", "43.4807"}},
    {"low pressure service, polyethylene",
     LowPressureService,
     PipeKind::Polyethylene,
     "626",
     {"237.17", "1.330377", "225", "7.99", kRed, "124130.57", "72.036503"}},
    {"medium/high pressure, steel",
     MediumHighPressure,
     PipeKind::Steel,
     "0.000194992762251849",
     {"39.91", "0.003991", "40", "77.81", kRed, "698234.48", "0.097069"}},
    {"medium/high pressure, polyethylene",
     MediumHighPressure,
     PipeKind::Polyethylene,
     "0.000194992762251849",
     {"34.39", "0.003991", "63", "31.37", kRed, "443323.48", "0.010866"}},
};

// Each case gets a new driver, so no earlier calculation can affect its results.
TEST(DiameterCalculationTest, DefaultInputsGiveTheKnownResults) {
    for (const CalculationCase& c : kDefaults) {
        SCOPED_TRACE(c.name);
        DiameterPageDriver driver;
        driver.choose(c.category, c.material);
        driver.calculate();
        expectResults(driver, c.results);
        EXPECT_EQ(driver.text(QStringLiteral("категория сети (A)")), QString::fromUtf8(c.coefficientA));
        // A calculation from default inputs must raise no message box.
        EXPECT_TRUE(driver.fake.boxes.boxes.empty());
        // The start text is the oldest line of the never-cleared pressure-drop field.
        EXPECT_EQ(driver.rich(kPressureDrop)->content(), QString::fromUtf8(c.results.pressureDrop) + "\n0");
    }
}

// The category chosen last counts, whichever came before it.
TEST(DiameterCalculationTest, SwitchingBetweenCategoriesRecalculatesWithTheNewOne) {
    // Starts from medium/high pressure, then steps through the polyethylene rows in table order.
    // Each result must equal the fresh-driver result, so nothing from the earlier category carries
    // over.
    DiameterPageDriver driver;
    driver.choose(MediumHighPressure, PipeKind::Polyethylene);
    driver.calculate();
    for (const CalculationCase& c : kDefaults) {
        if (c.material != PipeKind::Polyethylene) {
            continue;
        }
        SCOPED_TRACE(c.name);
        driver.chooseCategory(c.category);
        driver.calculate();
        expectResults(driver, c.results);
    }
    EXPECT_TRUE(driver.fake.boxes.boxes.empty());
}

TEST(DiameterCalculationTest, ChoosingACategoryRefillsTheAllowableLossAndRelabelsItsUnit) {
    DiameterPageDriver driver;
    QLabel* unit = driver.label(QStringLiteral("(даПа)"));
    ASSERT_NE(unit, nullptr);
    // A typed value reaches the shared store at once, before any calculation.
    driver.retype(kAllowableLoss, "99");
    EXPECT_EQ(driver.shared("Допустимые потери"), TData::real(99));

    struct Choice {
        int category;
        const char* allowableLoss;
        const char* unit;
        const char* specificLossCaption;
        const char* pressureDropCaption;
    };
    // 180, 120 and 60 daPa stand in the ratio 3:2:1, as the specific-loss figures 3.991131,
    // 2.660754 and 1.330377 do in kDefaults.
    const Choice choices[] = {
        {LowPressureDistribution, "120", "(даПа)", "Удельные потери (Па/м)",
         "Падение давления на расч. длине газ-да (Па)"},
        {MediumHighPressure, "0.18", "(МПа)", "Удельные потери (МПа/м)",
         "Падение давления на расч. длине газ-да (МПа2)"},
        {LowPressureService, "60", "(даПа)", "Удельные потери (Па/м)",
         "Падение давления на расч. длине газ-да (Па)"},
        {LowPressureNetwork, "180", "(даПа)", "Удельные потери (Па/м)",
         "Падение давления на расч. длине газ-да (Па)"},
    };
    QLabel* specificLossCaption = driver.label(kSpecificLoss);
    QLabel* pressureDropCaption = driver.label(kPressureDrop);
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.category);
        driver.chooseCategory(choice.category);
        EXPECT_EQ(driver.text(kAllowableLoss), QString::fromUtf8(choice.allowableLoss));
        const TData allowableLoss = driver.shared("Допустимые потери");
        EXPECT_EQ(allowableLoss.kind(), DataKind::Real);
        EXPECT_EQ(datumToText(allowableLoss), choice.allowableLoss);
        EXPECT_EQ(unit->text(), QString::fromUtf8(choice.unit));
        EXPECT_EQ(specificLossCaption->text(), QString::fromUtf8(choice.specificLossCaption));
        EXPECT_EQ(pressureDropCaption->text(), QString::fromUtf8(choice.pressureDropCaption));
        // The pressure field stays enabled for every category, low pressure included.
        EXPECT_TRUE(driver.control<QLineEdit>(kPressure)->isEnabled());
        // The shared category is the combo text at the category's value, so the category constants
        // double as combo indices.
        EXPECT_EQ(driver.shared("категория сети"),
                  TData::string(toUtf8(driver.control<QComboBox>(kCategory)->itemText(choice.category))));
    }
    // A separate label captioned "(МПа)" keeps a fixed place and is sized to its text.
    QLabel* mediumHighUnit = driver.label(QStringLiteral("(МПа)"));
    EXPECT_EQ(mediumHighUnit->pos(), QPoint(235, 67));
    EXPECT_EQ(mediumHighUnit->size(), mediumHighUnit->sizeHint());
    // The relabelled unit is sized to its new text.
    EXPECT_EQ(unit->size(), unit->sizeHint());

    // The material choice writes its name into the shared values straight away.
    driver.chooseMaterial(PipeKind::Polyethylene);
    EXPECT_EQ(driver.shared("Материал газопровода"), TData::string("Полиэтилен"));
    driver.chooseMaterial(PipeKind::Steel);
    EXPECT_EQ(driver.shared("Материал газопровода"), TData::string("Сталь"));
}

TEST(DiameterCalculationTest, TypedInputsReachTheSharedValuesAndTheResults) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, PipeKind::Steel);
    driver.retype(kDensity, "0.8");
    driver.retype(kLength, "50");
    EXPECT_EQ(driver.shared("Плотность газа"), TData::real(0.8));
    EXPECT_EQ(driver.shared("Длина газопровода"), TData::real(50));
    driver.retype(kFlow, "100");
    driver.calculate();
    // A flow of 100 gives 80.43 mm, and the field shows the next series size, 100.
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("80.43"));
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("100"));
    // Below 100000 the friction factor is 0.3164/Re^0.25, taken from the rounded number.
    EXPECT_EQ(driver.rich(kReynolds)->content(), QStringLiteral("24413.79"));
    // At Re 24413.79 the colour stays black.
    EXPECT_EQ(driver.rich(kReynolds)->firstLineColour(), kBlack);
    EXPECT_EQ(driver.rich(kPressureDrop)->firstLine(), QStringLiteral("63.39155"));
    EXPECT_TRUE(driver.fake.boxes.boxes.empty());
}

TEST(DiameterCalculationTest, AValueEqualToItsLimitDoesNotExceedIt) {
    {
        // The flow was chosen to give exactly 7 m/s, so the test shows that the red colour needs a
        // value above the limit.
        SCOPED_TRACE("velocity of exactly 7 m/s in a 250 mm steel pipe");
        DiameterPageDriver driver;
        driver.choose(LowPressureNetwork, PipeKind::Steel);
        driver.retype(kFlow, "1237");
        driver.calculate();
        EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("250"));
        EXPECT_EQ(driver.rich(kVelocity)->content(), QStringLiteral("7"));
        EXPECT_EQ(driver.rich(kVelocity)->firstLineColour(), kBlack);
    }
    {
        SCOPED_TRACE("Reynolds number of exactly 100000 in a 100 mm steel pipe");
        DiameterPageDriver driver;
        driver.choose(LowPressureNetwork, PipeKind::Steel);
        driver.retype(kLength, "9");
        driver.retype(kFlow, "409.6045");
        driver.calculate();
        EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("100"));
        // At exactly 100000 the black colour and the 0.3164 result below show that the limit
        // itself belongs to the lower branch.
        EXPECT_EQ(driver.rich(kReynolds)->content(), QStringLiteral("100000"));
        EXPECT_EQ(driver.rich(kReynolds)->firstLineColour(), kBlack);
        // 0.3164/Re^0.25; the other formula would give 122.312401.
        EXPECT_EQ(driver.rich(kPressureDrop)->firstLine(), QStringLiteral("121.111288"));
    }
}

TEST(DiameterCalculationTest, EveryCalculationReselectsTheCoefficients) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, PipeKind::Steel);
    // A user who widened the window meddles with the coefficient tables.
    driver.retype(QStringLiteral("категория сети (A)"), "1");
    for (const char* name : {"материал (B)", "m", "m1"}) {
        driver.control<LookupList>(QString::fromUtf8(name))->setCurrentRow(1);
    }
    driver.calculate();
    // 200.64 is the default low-pressure steel result, so the tampering had no effect.
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("200.64"));
    EXPECT_EQ(driver.text(QStringLiteral("категория сети (A)")), QStringLiteral("626"));
}

TEST(DiameterCalculationTest, MediumHighPressureWritesThePressureCoefficientAsA) {
    DiameterPageDriver driver;
    driver.chooseCategory(MediumHighPressure);
    // Choosing a category sets A without a calculation; only the first 14 characters are compared,
    // so the test does not depend on how the trailing digits are formatted.
    EXPECT_EQ(driver.text(QStringLiteral("категория сети (A)")).left(14), QStringLiteral("0.000194992762"));
    driver.chooseCategory(LowPressureNetwork);
    EXPECT_EQ(driver.text(QStringLiteral("категория сети (A)")), QStringLiteral("626"));
}

TEST(DiameterCalculationTest, ResultFieldsHoldOneLineButThePressureDropKeepsItsHistory) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, PipeKind::Steel);
    driver.calculate();
    driver.retype(kLength, "82");
    driver.calculate();
    // 86.9614 is exactly twice 43.4807. Velocity and Reynolds keep one line because flow and
    // diameter did not change.
    EXPECT_EQ(driver.rich(kPressureDrop)->content(), QStringLiteral("86.9614\n43.4807\n0"));
    EXPECT_EQ(driver.rich(kVelocity)->content(), QStringLiteral("6.47"));
    EXPECT_EQ(driver.rich(kReynolds)->content(), QStringLiteral("111717.52"));
}

TEST(DiameterCalculationTest, ACategoryChoiceChangesTheLimitButNotTheColourShown) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, PipeKind::Polyethylene);
    driver.calculate();
    EXPECT_EQ(driver.rich(kVelocity)->firstLineColour(), kRed); // 12.49 > 7
    // The category changes the velocity limit, but the velocity keeps the colour from the last
    // calculation until calculate runs again.
    driver.chooseCategory(MediumHighPressure);
    EXPECT_EQ(driver.rich(kVelocity)->content(), QStringLiteral("12.49"));
    EXPECT_EQ(driver.rich(kVelocity)->firstLineColour(), kRed);
}

TEST(DiameterCalculationTest, TheStandardDiameterBlinksElevenTimesAndEndsEnabled) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, PipeKind::Steel);
    driver.calculate();
    ManualTimer* timer = driver.runningTimer();
    ASSERT_NE(timer, nullptr);
    // A 250 ms interval and eleven ticks make the blinking last under three seconds.
    EXPECT_EQ(timer->interval(), 250);
    QLineEdit* field = driver.control<QLineEdit>(kStandardDiameter);
    std::vector<bool> states;
    // tick returns false once the blinking stops; the state is recorded after each tick.
    while (timer->tick()) {
        states.push_back(field->isEnabled());
    }
    const std::vector<bool> expected{true, false, true, false, true, false, true, false, true, false, true};
    EXPECT_EQ(states, expected);
    EXPECT_TRUE(field->isEnabled());
}

TEST(DiameterCalculationTest, ACalculationDuringTheBlinkingRestartsTheTicksFromTheCurrentState) {
    struct RestartCase {
        const char* name;
        int ticksBefore;
        bool endsEnabled;
    };
    // Each case restarts with a full eleven ticks from the state at the time; eleven flips invert
    // it, so a start while enabled ends disabled, and a start while disabled ends enabled.
    for (const RestartCase& c :
         {RestartCase{"started while enabled", 1, false}, RestartCase{"started while disabled", 2, true}}) {
        SCOPED_TRACE(c.name);
        DiameterPageDriver driver;
        driver.choose(LowPressureNetwork, PipeKind::Steel);
        driver.calculate();
        ManualTimer* timer = driver.runningTimer();
        ASSERT_NE(timer, nullptr);
        for (int i = 0; i < c.ticksBefore; ++i) {
            timer->tick();
        }
        driver.calculate();
        int ticks = 0;
        while (timer->tick()) {
            ++ticks;
        }
        EXPECT_EQ(ticks, 11);
        EXPECT_EQ(driver.control<QLineEdit>(kStandardDiameter)->isEnabled(), c.endsEnabled);
        // The next blinking starts from a reset counter and ends enabled again.
        driver.calculate();
        // runAll runs the pending ticks to the end; the field must end enabled whatever state the
        // previous blinking left.
        driver.fake.timers.runAll();
        EXPECT_TRUE(driver.control<QLineEdit>(kStandardDiameter)->isEnabled());
    }
}

TEST(DiameterCalculationTest, ClickingTheSpecificLossCaptionEmptiesTheSharedValue) {
    DiameterPageDriver driver;
    // The shared value is seeded directly, so only the caption click can have emptied it.
    driver.fake.values.entry("Удельные потери") = TData::real(43.4807);
    QTest::mouseClick(driver.label(kSpecificLoss), Qt::LeftButton);
    EXPECT_TRUE(driver.shared("Удельные потери").isNull());
}

TEST(DiameterCalculationTest, TheSiteButtonOpensTheDevelopersSite) {
    DiameterPageDriver driver;
    QTest::mouseClick(driver.control<QWidget>(QStringLiteral("Велумар")), Qt::LeftButton);
    // The shell gets GASLINE_SITE_URL exactly, with no other open request.
    EXPECT_EQ(driver.fake.shell.opened, std::vector<std::string>{GASLINE_SITE_URL});
}

} // namespace
} // namespace gasline::testing
