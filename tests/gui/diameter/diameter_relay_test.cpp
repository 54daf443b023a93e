#include "diameter_page_driver.h"
#include "engineering/network_categories.h"
#include "formula/number_text.h"

namespace gasline::testing {
namespace {

const std::string kLowPressureDropFormula = "626.1 * %1 * (%2^2) * %3 * %4 / ((%5/10)^5)";
const std::string kMediumHighPressureDropFormula = "%6 * %1 * %2^2 * %3 * %4*1.1 / 81 /pi/pi/((%5*0.1)^5)";
const std::string kLowPressureDropCaption = "Падение давления на расч. длине газ-да (Па)";
const std::string kMediumHighPressureDropCaption = "Падение давления на расч. длине газ-да (МПа2)";

// What the page tells the velocity page, in the order it leaves the page.
struct PageEvent {
    std::string what;
    std::string value;
    friend bool operator==(const PageEvent&, const PageEvent&) = default;
    friend void PrintTo(const PageEvent& e, std::ostream* os) { *os << e.what << " \"" << e.value << "\""; }
};
using Events = std::vector<PageEvent>;

class DiameterRelayTest : public ::testing::Test {
protected:
    DiameterRelayTest() {
        QObject::connect(
            &driver.page, &DiameterPage::pressureClassChosen, &driver.page,
            [this](const PressureClass& chosen) {
                events.push_back({"velocity formula", std::string(chosen.velocityFormula)});
                events.push_back({"velocity limit", std::string(chosen.velocityLimit)});
                events.push_back({"pressure-drop formula", std::string(chosen.pressureDropFormula)});
                events.push_back({"pressure-drop caption", std::string(chosen.pressureDropCaption)});
            });
        QObject::connect(&driver.page, &DiameterPage::pressureChanged, &driver.page, [this](double pressure) {
            events.push_back({"pressure", realToText(pressure)});
        });
    }

    DiameterPageDriver driver;
    Events events;
};

TEST_F(DiameterRelayTest, ChoosingACategoryTellsThePressureClassFormulaAndCaption) {
    driver.chooseCategory(MediumHighPressure);
    EXPECT_EQ(events, (Events{{"velocity formula", "(%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)) / 10 / %3"},
                              {"velocity limit", "15"},
                              {"pressure-drop formula", kMediumHighPressureDropFormula},
                              {"pressure-drop caption", kMediumHighPressureDropCaption}}));

    events.clear();
    driver.chooseCategory(LowPressureService);
    EXPECT_EQ(events, (Events{{"velocity formula", "%1 / ((pi / 4) * (%2 * 0.001) ^ 2 * 3600)"},
                              {"velocity limit", "7"},
                              {"pressure-drop formula", kLowPressureDropFormula},
                              {"pressure-drop caption", kLowPressureDropCaption}}));

    events.clear();
    driver.chooseMaterial(PipeKind::Polyethylene);
    EXPECT_TRUE(events.empty());
}

TEST_F(DiameterRelayTest, TypedPressureGoesOutAsANumber) {
    driver.chooseCategory(LowPressureNetwork);
    events.clear();
    driver.retype(kPressure, "0.5");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), (PageEvent{"pressure", "0.5"}));

    // Nothing else on the page is heard outside it.
    events.clear();
    driver.retype(kFlow, "15");
    driver.calculate();
    EXPECT_TRUE(events.empty());
}

TEST_F(DiameterRelayTest, AFlowFromTheVelocityPageCountsAsAChangeOfTheFlowField) {
    driver.page.setFlow(2000);
    EXPECT_EQ(driver.text(kFlow), QStringLiteral("2000"));
    driver.choose(LowPressureNetwork, PipeKind::Steel);
    driver.calculate();
    EXPECT_EQ(driver.text(kStandardDiameter), QStringLiteral("300"));
}

} // namespace
} // namespace gasline::testing
