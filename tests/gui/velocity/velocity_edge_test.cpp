// The velocity page at the edges of its inputs: a design length of 0 from the diameter page,
// and a pressure of 0 once the velocity is taken at the network pressure.
#include "engineering/network_categories.h"
#include "velocity_page_fixture.h"

namespace gasline::testing {
namespace {

// The length is the diameter page's; it reaches this page through the shared value only.
// With 0 the specific allowable loss divides by zero (one box) and leaves its field alone,
// while the pressure drop over no length is 0, which is a result like any other.
TEST_F(VelocityPageTest, LengthZeroFailsTheSpecificLossAndGivesAPressureDropOfZero) {
    calculate();
    fake.values.entry("Длина газопровода") = TData::real(0);
    calculate();

    EXPECT_EQ(fake.boxes.boxes, std::vector<RecordedBox>{kCheckInputBox});
    EXPECT_EQ(result(kSpecificLoss).content(), "3.991131\n0");
    EXPECT_EQ(result(kPressureDrop).content(), "0\n43.4807\n0");
    EXPECT_EQ(result(kPressureDrop).firstLineColour(), kBlack);
    EXPECT_EQ(shared("Удельные потери"), TData::real(0));
    EXPECT_EQ(result(kVelocity).firstLine(), "6.47");
    EXPECT_EQ(result(kReynolds).firstLine(), "111717.52");
}

// At the network pressure the velocity divides by the pressure: 0 fails the velocity (one
// box) and leaves its field and the report's velocity as they were; the Reynolds number and
// the pressure drop do not depend on the pressure and are still computed.
TEST_F(VelocityPageTest, PressureZeroAtTheNetworkPressureFailsOnlyTheVelocity) {
    page.usePressureClass(mediumHighPressureClass());
    calculate();
    ASSERT_EQ(result(kVelocity).firstLine(), "1.99");
    ASSERT_TRUE(fake.boxes.boxes.empty());

    type(kPressure, "0");
    EXPECT_EQ(shared("Давление газа"), TData::real(0));
    calculate();

    EXPECT_EQ(fake.boxes.boxes, std::vector<RecordedBox>{kCheckInputBox});
    EXPECT_EQ(result(kVelocity).content(), "1.99\n1.99");
    EXPECT_EQ(shared("скорость газа"), TData::string("1.99"));
    EXPECT_EQ(result(kReynolds).content(), "111717.52\n111717.52");
    EXPECT_EQ(result(kPressureDrop).content(), "0.000014\n0.000014\n0");
    EXPECT_EQ(result(kSpecificLoss).firstLine(), "3.991131");

    // Back at normal conditions the pressure is not read, and the velocity is computed again.
    page.usePressureClass(lowPressureClass());
    calculate();
    EXPECT_EQ(fake.boxes.boxes.size(), 1u);
    EXPECT_EQ(result(kVelocity).firstLine(), "6.47");
}

} // namespace
} // namespace gasline::testing
