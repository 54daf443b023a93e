#include "diameter_page_driver.h"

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

TEST(DiameterFailureTest, CalculateBeforeAnyChoiceReportsTheDiameterAndTheReynoldsNumber) {
    DiameterPageDriver driver;
    driver.calculate();
    // m1 reads 0, so 1/m1 fails; no standard diameter was ever chosen, so Re divides by 0.
    EXPECT_EQ(titles(driver), (Titles{kPageError, kPageError}));
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kSpecificLoss), QStringLiteral("3.991131"));
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("0"));
    for (const QString& field : {kVelocity, kReynolds, kPressureDrop}) {
        EXPECT_EQ(driver.rich(field)->content(), QStringLiteral("0"));
    }
}

TEST(DiameterFailureTest, AMaterialWithoutACategoryGivesDiameterZeroWithoutABox) {
    DiameterPageDriver driver;
    driver.chooseMaterial(Steel);
    driver.calculate();
    EXPECT_TRUE(driver.fake.boxes.boxes.empty());
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("16"));
}

TEST(DiameterFailureTest, LengthZeroFailsTheSpecificLossAndTheDiameter) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, Steel);
    driver.retype(kLength, "0");
    driver.calculate();
    // Specific loss divides by 0, the diameter fails with it; the series gets nothing, so
    // the Reynolds number has no diameter either.
    EXPECT_EQ(titles(driver), (Titles{kPageError, kPageError, kPageError}));
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kSpecificLoss), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("0"));
}

TEST(DiameterFailureTest, AnEmptyPressureFailsThePressureCoefficientOnEveryCategoryAndCalculation) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, Steel);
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

    // Then A reads 0 and the diameter is 0 without a box; the medium/high-pressure velocity
    // divides by the pressure and fails inside the results group.
    driver.fake.boxes.boxes.clear();
    driver.calculate();
    EXPECT_EQ(titles(driver), (Titles{kPageError, kResultsError}));
    EXPECT_EQ(driver.text(kDesignDiameter), QStringLiteral("0"));
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("16"));
    EXPECT_EQ(driver.rich(kVelocity)->content(), QStringLiteral("6.47"));
}

TEST(DiameterFailureTest, APolyethyleneDiameterAboveTheLastBandShowsTheWarning) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, Polyethylene);
    driver.retype(kFlow, "16000"); // design diameter about 497 mm
    driver.calculate();
    EXPECT_EQ(driver.text(kStandardDiameter),
              QStringLiteral("Ты че, ахринел? Посмотри правильность ввода исходных данных!!!"));
    // The warning reads as diameter 0: the velocity and the Reynolds number divide by it.
    EXPECT_EQ(titles(driver), (Titles{kResultsError, kPageError}));
    EXPECT_EQ(driver.rich(kVelocity)->content(), QStringLiteral("0"));
    EXPECT_EQ(driver.rich(kReynolds)->content(), QStringLiteral("0"));
}

TEST(DiameterFailureTest, AZeroFlowFailsTheFrictionFactorInsideTheResultsGroup) {
    DiameterPageDriver driver;
    driver.choose(LowPressureNetwork, Steel);
    driver.calculate();
    driver.retype(kFlow, "0");
    driver.fake.boxes.boxes.clear();
    driver.calculate();
    // Q = 0 makes d = 0 ("16"), then v = 0 and Re = 0, and 0.3164/0^0.25 divides by 0.
    EXPECT_EQ(titles(driver), (Titles{kResultsError}));
    EXPECT_EQ(driver.rich(kReynolds)->content(), QStringLiteral("0"));
    EXPECT_EQ(driver.rich(kReynolds)->firstLineColour(), kBlack);
    EXPECT_EQ(driver.rich(kPressureDrop)->content(), QStringLiteral("43.4807\n0"));
}

// A design diameter beyond the series has no standard size. The results group says so,
// and nothing of that calculation is computed on the standard diameter of an earlier one.
TEST(DiameterFailureTest, ADiameterBeyondTheSeriesIsReportedAndNotComputedOnTheEarlierSize) {
    struct BeyondCase {
        const char* name;
        int material;
        const char* earlierSize;
        const char* earlierReynolds;
        const char* earlierDrop;
        const char* designDiameter;
    };
    for (const BeyondCase& c :
         {BeyondCase{"steel", Steel, "250", "111717.52", "43.4807", "1582.92"},
          BeyondCase{"polyethylene", Polyethylene, "180", "155163.22", "210.017271", "1261.34"}}) {
        SCOPED_TRACE(c.name);
        DiameterPageDriver driver;
        driver.choose(LowPressureNetwork, c.material);
        driver.calculate();
        ASSERT_TRUE(driver.fake.boxes.boxes.empty());

        std::vector<TData> standardDiameters;
        int reynoldsNumbers = 0;
        QObject::connect(&driver.page, &DiameterPage::standardDiameterWritten, &driver.page,
                         [&](const TData& size) { standardDiameters.push_back(size); });
        QObject::connect(&driver.page, &DiameterPage::reynoldsNumberComputed, &driver.page,
                         [&](const TData&) { ++reynoldsNumbers; });

        driver.retype(kFlow, "200000");
        driver.calculate();
        EXPECT_EQ(titles(driver), (Titles{kResultsError, kPageError}));
        EXPECT_EQ(driver.text(kDesignDiameter), QString::fromUtf8(c.designDiameter));
        // The earlier results stay in sight, as after any failure, but none is recomputed.
        EXPECT_EQ(driver.text(kStandardDiameter), QString::fromUtf8(c.earlierSize));
        EXPECT_EQ(driver.rich(kReynolds)->content(), QString::fromUtf8(c.earlierReynolds));
        EXPECT_EQ(driver.rich(kPressureDrop)->content(), QString::fromUtf8(c.earlierDrop) + "\n0");
        EXPECT_TRUE(standardDiameters.empty());
        EXPECT_EQ(reynoldsNumbers, 0);
        // Nobody downstream is handed the earlier size as this calculation's.
        EXPECT_TRUE(driver.page.channelBundle()(TData::channelRequest(2)).isNull());

        // A sound input afterwards brings everything back.
        driver.fake.boxes.boxes.clear();
        driver.retype(kFlow, "1144");
        driver.calculate();
        EXPECT_TRUE(driver.fake.boxes.boxes.empty());
        EXPECT_EQ(driver.text(kStandardDiameter), QString::fromUtf8(c.earlierSize));
        EXPECT_EQ(driver.rich(kPressureDrop)->firstLine(), QString::fromUtf8(c.earlierDrop));
        EXPECT_EQ(standardDiameters, std::vector<TData>{TData::string(c.earlierSize)});
    }
}

} // namespace
} // namespace gasline::testing
