#include "diameter_page_driver.h"

#include <functional>

namespace gasline::testing {
namespace {

std::vector<std::string> titles(const DiameterPageDriver& driver) {
    std::vector<std::string> result;
    for (const RecordedBox& box : driver.fake.boxes.boxes) {
        EXPECT_EQ(box.text, kCheckInput);
        result.push_back(box.title);
    }
    return result;
}

using Titles = std::vector<std::string>;

TEST(DiameterFailureTest, CalculateBeforeAnyChoiceReportsTheDiameterOnly) {
    DiameterPageDriver driver;
    driver.calculate();
    // m1 reads 0, so 1/m1 fails; nothing is derived from a failed design diameter.
    EXPECT_EQ(titles(driver), (Titles{kPageError}));
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kSpecificLoss), QStringLiteral("3.991131"));
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("0"));
    for (const QString& field : {kVelocity, kReynolds, kPressureDrop}) {
        EXPECT_EQ(driver.rich(field)->content(), QStringLiteral("0"));
    }
}

// A reads 0, so the design diameter is 0: no size belongs to it, and nothing is derived.
TEST(DiameterFailureTest, AMaterialWithoutACategoryGivesDiameterZeroAndTheResultsBox) {
    DiameterPageDriver driver;
    driver.chooseMaterial(PipeKind::Steel);
    driver.calculate();
    EXPECT_EQ(titles(driver), (Titles{kResultsError}));
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("0"));
    for (const QString& field : {kVelocity, kReynolds, kPressureDrop}) {
        EXPECT_EQ(driver.rich(field)->content(), QStringLiteral("0"));
    }
}

// A flow beyond the range of a double, also by an exponent past 32 bits that once wrapped
// around to a small one, fails the design diameter: no figure of another flow appears.
TEST(DiameterFailureTest, AFlowBeyondTheRangeOfADoubleFailsTheDiameter) {
    for (const char* flow : {"1e309", "-1e309", "5e4294967296", "5e4294967297", "5e18446744073709551616"}) {
        SCOPED_TRACE(flow);
        DiameterPageDriver driver;
        driver.choose(LowPressureNetwork, PipeKind::Steel);
        driver.retype(kFlow, flow);
        EXPECT_EQ(driver.text(kFlow), QString::fromUtf8(flow));
        driver.calculate();
        const Titles shown = titles(driver);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front(), kPageError);
        EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("0"));
        EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("0"));
    }
}

TEST(DiameterFailureTest, LengthZeroFailsTheSpecificLossAndTheDiameter) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, PipeKind::Steel);
    driver.retype(kLength, "0");
    driver.calculate();
    // Specific loss divides by 0, the diameter fails with it; nothing is derived from it.
    EXPECT_EQ(titles(driver), (Titles{kPageError, kPageError}));
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kSpecificLoss), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("0"));
}

TEST(DiameterFailureTest, AnEmptyPressureFailsThePressureCoefficientOnEveryCategoryAndCalculation) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, PipeKind::Steel);
    driver.retype(kPressure, "");
    EXPECT_EQ(driver.text(kPressure), QString());
    EXPECT_TRUE(driver.fake.boxes.boxes.empty());

    // Low pressure does not use the coefficient, yet it is evaluated and reported.
    driver.calculate();
    EXPECT_EQ(titles(driver), (Titles{kPageError}));
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("200.64"));
    EXPECT_EQ(driver.rich(kVelocity)->content(), QStringLiteral("6.47"));

    driver.fake.boxes.boxes.clear();
    driver.chooseCategory(MediumHighPressure);
    EXPECT_EQ(titles(driver), (Titles{kPageError}));
    EXPECT_EQ(driver.text(QStringLiteral("категория сети (A)")), QString());

    // Then A reads 0 and the diameter is 0: the results group says so, and the earlier
    // standard diameter and velocity stay as they were.
    driver.fake.boxes.boxes.clear();
    driver.calculate();
    EXPECT_EQ(titles(driver), (Titles{kPageError, kResultsError}));
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("250"));
    EXPECT_EQ(driver.rich(kVelocity)->content(), QStringLiteral("6.47"));
}

TEST(DiameterFailureTest, APolyethyleneDiameterAboveTheLastBandShowsTheWarning) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, PipeKind::Polyethylene);
    driver.retype(kFlow, "16000"); // design diameter about 497 mm
    driver.calculate();
    auto* standard = driver.control<QLineEdit>(kStandardDiameter);
    EXPECT_EQ(standard->text(),
              QStringLiteral("Ты че, ахринел? Посмотри правильность ввода исходных данных!!!"));
    // Shown from its beginning: the first character sits at the field's left edge.
    EXPECT_EQ(standard->cursorPosition(), 0);
    EXPECT_LT(standard->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 5);
    // The warning is no size: one box says so, and nothing is derived from it.
    EXPECT_EQ(titles(driver), (Titles{kResultsError}));
    EXPECT_EQ(driver.rich(kVelocity)->content(), QStringLiteral("0"));
    EXPECT_EQ(driver.rich(kReynolds)->content(), QStringLiteral("0"));
    EXPECT_EQ(driver.rich(kPressureDrop)->content(), QStringLiteral("0"));
}

TEST(DiameterFailureTest, AZeroFlowGivesDiameterZeroAndNothingDerived) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, PipeKind::Steel);
    driver.calculate();
    driver.retype(kFlow, "0");
    driver.fake.boxes.boxes.clear();
    driver.calculate();
    // Q = 0 makes d = 0, which is no size: the results group says so and the earlier
    // results stay as they were (no Reynolds number 0 and friction failure on a size "16").
    EXPECT_EQ(titles(driver), (Titles{kResultsError}));
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("250"));
    EXPECT_EQ(driver.rich(kReynolds)->content(), QStringLiteral("111717.52"));
    EXPECT_EQ(driver.rich(kReynolds)->firstLineColour(), kRed);
    EXPECT_EQ(driver.rich(kPressureDrop)->content(), QStringLiteral("43.4807\n0"));
}

// A design diameter beyond the series has no standard size. The results group says so,
// and nothing of that calculation is computed on the standard diameter of an earlier one.
TEST(DiameterFailureTest, ADiameterBeyondTheSeriesIsReportedAndNotComputedOnTheEarlierSize) {
    struct BeyondCase {
        const char* name;
        PipeKind material;
        const char* earlierSize;
        const char* earlierVelocity;
        const char* earlierReynolds;
        const char* earlierDrop;
        const char* designDiameter;
    };
    for (const BeyondCase& c :
         {BeyondCase{"steel", PipeKind::Steel, "250", "6.47", "111717.52", "43.4807", "1582.92"},
          BeyondCase{"polyethylene", PipeKind::Polyethylene, "180", "12.49", "155163.22", "210.017271",
                     "1261.34"}}) {
        SCOPED_TRACE(c.name);
        DiameterPageDriver driver;
        driver.choose(LowPressureNetwork, c.material);
        driver.calculate();
        ASSERT_TRUE(driver.fake.boxes.boxes.empty());

        driver.retype(kFlow, "200000");
        driver.calculate();
        // One cause, one box.
        EXPECT_EQ(titles(driver), (Titles{kResultsError}));
        EXPECT_EQ(driver.text(kDesignDiameter), QString::fromUtf8(c.designDiameter));
        // The earlier results stay in sight, as after any failure, but none is recomputed.
        EXPECT_EQ(driver.text(kStandardDiameter), QString::fromUtf8(c.earlierSize));
        EXPECT_EQ(driver.rich(kReynolds)->content(), QString::fromUtf8(c.earlierReynolds));
        EXPECT_EQ(driver.rich(kPressureDrop)->content(), QString::fromUtf8(c.earlierDrop) + "\n0");
        EXPECT_EQ(driver.rich(kVelocity)->content(), QString::fromUtf8(c.earlierVelocity));

        // A sound input afterwards brings everything back.
        driver.fake.boxes.boxes.clear();
        driver.retype(kFlow, "1144");
        driver.calculate();
        EXPECT_TRUE(driver.fake.boxes.boxes.empty());
        EXPECT_EQ(driver.text(kStandardDiameter), QString::fromUtf8(c.earlierSize));
        EXPECT_EQ(driver.rich(kPressureDrop)->content(),
                  QString::fromUtf8(c.earlierDrop) + "\n" + QString::fromUtf8(c.earlierDrop) + "\n0");
    }
}

} // namespace
} // namespace gasline::testing

namespace gasline::testing {
namespace {

// After a good calculation, a calculation whose design diameter failed, is 0, or has no size
// shows the box that names the cause and derives nothing: the standard diameter, velocity,
// Reynolds number and pressure drop of the good one stay as they were, and no history line
// is added.
TEST(DiameterFailureTest, AStaleOrInvalidDiameterDerivesNothing) {
    struct StaleCase {
        const char* name;
        std::function<void(DiameterPageDriver&)> change;
        Titles titles;
        const char* designDiameter; // as shown afterwards
        const char* specificLoss;
    };
    const StaleCase cases[] = {
        {"more flow, allowable loss 0",
         [](DiameterPageDriver& d) {
             d.retype(kFlow, "5000");
             d.retype(kAllowableLoss, "0");
         },
         {kPageError},
         "200.64",
         "0"},
        {"allowable loss emptied",
         [](DiameterPageDriver& d) {
             d.retype(kFlow, "5000");
             d.retype(kAllowableLoss, "");
         },
         {kPageError},
         "200.64",
         "0"},
        {"the other material, allowable loss 0",
         [](DiameterPageDriver& d) {
             d.chooseMaterial(PipeKind::Polyethylene);
             d.retype(kAllowableLoss, "0");
         },
         {kPageError},
         "200.64",
         "0"},
        {"density 0",
         [](DiameterPageDriver& d) {
             d.retype(kFlow, "5000");
             d.retype(kDensity, "0");
         },
         {kResultsError},
         "0",
         "3.991131"},
        {"density emptied",
         [](DiameterPageDriver& d) {
             d.retype(kFlow, "5000");
             d.retype(kDensity, "");
         },
         {kResultsError},
         "0",
         "3.991131"},
    };
    for (const StaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        DiameterPageDriver driver;
        driver.choose(LowPressureNetwork, PipeKind::Steel);
        driver.calculate();
        ASSERT_TRUE(driver.fake.boxes.boxes.empty());

        c.change(driver);
        driver.fake.boxes.boxes.clear();
        driver.calculate();

        EXPECT_EQ(titles(driver), c.titles);
        EXPECT_EQ(driver.text(kDesignDiameter), QString::fromUtf8(c.designDiameter));
        EXPECT_EQ(driver.text(kSpecificLoss), QString::fromUtf8(c.specificLoss));
        EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("250"));
        EXPECT_EQ(driver.rich(kVelocity)->content(), QStringLiteral("6.47"));
        EXPECT_EQ(driver.rich(kReynolds)->content(), QStringLiteral("111717.52"));
        EXPECT_EQ(driver.rich(kPressureDrop)->content(), QStringLiteral("43.4807\n0"));
    }
}

} // namespace
} // namespace gasline::testing

namespace gasline::testing {
namespace {

// Records, for each box, what the design-diameter field showed while the box was up.
class FieldAtBoxes : public MessageBoxes {
public:
    void show(const std::string&, const std::string& title) override {
        seen.emplace_back(title, field ? field->text() : QString());
    }
    QLineEdit* field = nullptr;
    std::vector<std::pair<std::string, QString>> seen;
};

// A box shows where its step failed: an unusable pressure is reported before anything of the
// calculation is shown, and the new design diameter appears after the box is closed.
TEST(DiameterFailureTest, ABoxShowsWhereItsStepFailed) {
    FakeServices fake;
    FieldAtBoxes boxes;
    Services services{fake.values,      boxes,         fake.timers, fake.shell, fake.clock, fake.fileDialogs,
                      fake.preferences, fake.questions};
    DiameterPage page(services, nullptr);
    page.show();
    const auto retype = [&page](const QString& name, const QString& text) {
        typeOver(*findControl<QLineEdit>(page, name), text);
    };
    findControl<QComboBox>(page, kCategory)->setCurrentIndex(LowPressureNetwork);
    chooseMaterial(*findControl<QComboBox>(page, kMaterial), PipeKind::Steel);
    page.calculate();
    boxes.field = findControl<QLineEdit>(page, kDesignDiameter);

    retype(kFlow, QStringLiteral("2000"));
    retype(kPressure, QString());
    page.calculate();

    EXPECT_EQ(boxes.seen,
              (std::vector<std::pair<std::string, QString>>{{kPageError, QStringLiteral("200.64")}}));
    EXPECT_EQ(boxes.field->text(), QStringLiteral("250.88"));
}

} // namespace
} // namespace gasline::testing
