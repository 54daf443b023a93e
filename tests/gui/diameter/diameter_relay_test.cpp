#include "diameter_page_driver.h"
#include "formula/number_text.h"

namespace gasline::testing {
namespace {

const std::string kLowPressureDropFormula = "626.1 * %1 * (%2^2) * %3 * %4 / ((%5/10)^5)";
const std::string kMediumHighPressureDropFormula = "%6 * %1 * %2^2 * %3 * %4*1.1 / 81 /pi/pi/((%5*0.1)^5)";
const std::string kLowPressureDropCaption = "Падение давления на расч. длине газ-да (Па)";
const std::string kMediumHighPressureDropCaption = "Падение давления на расч. длине газ-да (МПа2)";

struct PageEvent {
    int point;
    TData datum;
    friend bool operator==(const PageEvent&, const PageEvent&) = default;
    friend void PrintTo(const PageEvent& e, std::ostream* os) {
        *os << "event " << e.point << " kind " << static_cast<int>(e.datum.kind()) << " \""
            << datumToText(e.datum) << "\"";
    }
};
using Events = std::vector<PageEvent>;

// Records the page's events in the order they leave it.
class DiameterRelayTest : public ::testing::Test {
protected:
    DiameterRelayTest() {
        using Signal = void (DiameterPage::*)(const TData&);
        const std::pair<int, Signal> points[] = {
            {0, &DiameterPage::standardDiameterWritten},   {1, &DiameterPage::reynoldsNumberComputed},
            {2, &DiameterPage::lowPressureChosen},         {3, &DiameterPage::mediumHighPressureChosen},
            {4, &DiameterPage::pressureChanged},           {5, &DiameterPage::flowChanged},
            {6, &DiameterPage::pressureDropFormulaChosen}, {7, &DiameterPage::categorySequenceFinished},
            {8, &DiameterPage::calculationFinished},       {9, &DiameterPage::pressureDropCaptionChosen},
        };
        for (const auto& [point, signal] : points) {
            QObject::connect(&driver.page, signal, &driver.page, [this, point](const TData& datum) {
                events.push_back({point, datum});
            });
        }
    }

    DiameterPageDriver driver;
    Events events;
};

TEST_F(DiameterRelayTest, ChoosingACategoryTellsThePressureClassFormulaAndCaption) {
    driver.chooseCategory(MediumHighPressure);
    EXPECT_EQ(events, (Events{{7, TData::integer(3)},
                              {3, TData{}},
                              {6, TData::string(kMediumHighPressureDropFormula)},
                              {9, TData::string(kMediumHighPressureDropCaption)}}));

    events.clear();
    driver.chooseCategory(LowPressureService);
    EXPECT_EQ(events, (Events{{7, TData::integer(2)},
                              {2, TData{}},
                              {6, TData::string(kLowPressureDropFormula)},
                              {9, TData::string(kLowPressureDropCaption)}}));

    events.clear();
    driver.chooseMaterial(Polyethylene);
    EXPECT_TRUE(events.empty());
}

TEST_F(DiameterRelayTest, TypedPressureAndFlowGoOutAsNumbers) {
    driver.chooseCategory(LowPressureNetwork);
    events.clear();
    driver.retype(kPressure, "0.5");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), (PageEvent{4, TData::real(0.5)}));

    events.clear();
    driver.retype(kFlow, "15");
    EXPECT_EQ(events, (Events{{5, TData::real(1)}, {5, TData::real(15)}}));
}

TEST_F(DiameterRelayTest, AFlowFromTheVelocityPageCountsAsAChangeOfTheFlowField) {
    driver.page.setFlowText(TData::real(2000));
    EXPECT_EQ(driver.text(kFlow), QStringLiteral("2000"));
    EXPECT_EQ(events, (Events{{5, TData::real(2000)}}));
}

TEST_F(DiameterRelayTest, ACalculationReportsTheStandardDiameterAndTheReynoldsNumberInOrder) {
    driver.choose(LowPressureNetwork, Steel);
    events.clear();
    const TData start = TData::string("расчет");
    driver.page.calculate(start);
    EXPECT_EQ(events,
              (Events{{7, start}, {0, TData::string("250")}, {1, TData::real(111717.52)}, {8, start}}));
}

TEST_F(DiameterRelayTest, TheChannelBundleAnswersNumberedChannelsOnly) {
    driver.choose(LowPressureNetwork, Steel);
    driver.calculate();
    const DataPoint bundle = driver.page.channelBundle();
    struct ChannelCase {
        const char* name;
        TData request;
        TData answer;
    };
    const ChannelCase cases[] = {
        {"plain read", TData{}, TData{}},
        {"flow", TData::channelRequest(0), TData::real(1144)},
        {"flow regime's standard diameter", TData::channelRequest(1), TData::string("250")},
        {"results' standard diameter", TData::channelRequest(2), TData::string("250")},
        {"inner flow", TData::channelRequest(3, TData::channelRequest(0)), TData::real(1144)},
        {"inner allowable loss", TData::channelRequest(3, TData::channelRequest(4)), TData::real(180)},
        {"inner length", TData::channelRequest(3, TData::channelRequest(6)), TData::real(41)},
        {"inner channel without a value", TData::channelRequest(3, TData::channelRequest(1)), TData{}},
        {"inner bundle read plainly", TData::channelRequest(3), TData{}},
        {"specific loss text", TData::channelRequest(4), TData::string("3.991131")},
        {"velocity", TData::channelRequest(5), TData::real(6.47)},
        {"beyond the channels", TData::channelRequest(6), TData{}},
    };
    for (const ChannelCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bundle(c.request), c.answer);
    }
}

} // namespace
} // namespace gasline::testing
