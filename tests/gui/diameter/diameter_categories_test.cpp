// The two low-pressure categories besides the network one, with the start inputs: their
// coefficient A, their allowable loss and every result, for both materials. The figures
// were worked out apart from the program, from the formulas and series of the page.
#include "diameter_page_driver.h"

namespace gasline::testing {
namespace {

struct CategoryCase {
    const char* name;
    int category;
    int material;
    const char* allowableLoss;
    Results results;
};

const CategoryCase kCases[] = {
    {"distribution, steel",
     LowPressureDistribution,
     Steel,
     "120",
     {"217.59", "2.660754", "250", "6.47", kBlack, "111717.52", "43.4807"}},
    {"distribution, polyethylene",
     LowPressureDistribution,
     Polyethylene,
     "120",
     {"204.97", "2.660754", "200", "10.12", kRed, "139646.9", "126.701698"}},
    {"service, steel",
     LowPressureService,
     Steel,
     "60",
     {"249.94", "1.330377", "250", "6.47", kBlack, "111717.52", "43.4807"}},
    {"service, polyethylene",
     LowPressureService,
     Polyethylene,
     "60",
     {"237.17", "1.330377", "225", "7.99", kRed, "124130.57", "72.036503"}},
};

TEST(DiameterCategoriesTest, EachLowPressureCategoryTakesCoefficient626AndItsOwnAllowableLoss) {
    for (const CategoryCase& c : kCases) {
        SCOPED_TRACE(c.name);
        DiameterPageDriver driver;
        driver.choose(c.category, c.material);
        EXPECT_EQ(driver.text(QStringLiteral("категория сети (A)")), QStringLiteral("626"));
        EXPECT_EQ(driver.text(kAllowableLoss), QString::fromUtf8(c.allowableLoss));

        driver.calculate();

        expectResults(driver, c.results);
        EXPECT_EQ(driver.text(QStringLiteral("категория сети (A)")), QStringLiteral("626"));
        EXPECT_TRUE(driver.fake.boxes.boxes.empty());
    }
}

// The category chosen last counts, whichever came before it.
TEST(DiameterCategoriesTest, SwitchingBetweenCategoriesRecalculatesWithTheNewOne) {
    DiameterPageDriver driver;
    driver.choose(MediumHighPressure, Polyethylene);
    driver.calculate();
    for (const CategoryCase& c : kCases) {
        if (c.material != Polyethylene) {
            continue;
        }
        SCOPED_TRACE(c.name);
        driver.chooseCategory(c.category);
        driver.calculate();
        expectResults(driver, c.results);
    }
    EXPECT_TRUE(driver.fake.boxes.boxes.empty());
}

} // namespace
} // namespace gasline::testing
