// The velocity model against the velocity page driven through its widgets: on generated
// inputs in both pressure classes the page shows exactly the texts, colours, boxes and
// shared values the model computes, and leaves what it did not compute as it was.
#include "engineering/velocity_calculation.h"
#include "gui/support/history_lines.h"
#include "velocity_page_fixture.h"

#include <cmath>
#include <random>
#include <set>

namespace gasline::testing {
namespace {

struct Shown {
    QString velocity, reynolds, pressureDrop, specificLoss;
    QColor velocityColour, reynoldsColour;
    TData shownVelocity, sharedPressureDrop;
};

QString doubled(const std::string& text) {
    const QString line = QString::fromStdString(text);
    return line + "\n" + line;
}

class VelocityDifferentialTest : public VelocityPageTest {
protected:
    Shown shown() {
        return {result(kVelocity).content(),
                result(kReynolds).content(),
                result(kPressureDrop).content(),
                result(kSpecificLoss).content(),
                result(kVelocity).firstLineColour(),
                result(kReynolds).firstLineColour(),
                shared("скорость газа"),
                shared("Удельные потери")};
    }

    // A number text of 2 to 9 significant digits, log-uniform between the bounds; now and then
    // zero or negative.
    std::string number(double low, double high) {
        const int kind = std::uniform_int_distribution<int>(0, 19)(random_);
        if (kind == 0) {
            return "0";
        }
        const double x =
            std::exp(std::uniform_real_distribution<double>(std::log(low), std::log(high))(random_));
        const int digits = 2 + std::uniform_int_distribution<int>(0, 7)(random_);
        const double scale = std::pow(10.0, digits - 1 - static_cast<int>(std::floor(std::log10(x))));
        // Appended, not "-" + a temporary, which GCC 12 mis-warns about (-Wrestrict).
        std::string text = kind == 1 ? "-" : "";
        text += realToText(std::round(x * scale) / scale);
        return text;
    }

    std::mt19937 random_{1144};
    VelocityCalculation model;
};

TEST_F(VelocityDifferentialTest, ThePageShowsWhatTheModelComputes) {
    std::string flow = "1144", diameter = "250", pressure = "0.325";
    const PressureClass* pressureClass = &lowPressureClass();
    std::set<std::pair<bool, bool>> colours; // velocity over its limit, Reynolds number over 100000
    int failures = 0;
    for (int round = 0; round < 1000; ++round) {
        if (round % 250 == 0) {
            pressureClass = round % 500 == 0 ? &lowPressureClass() : &mediumHighPressureClass();
            page.usePressureClass(*pressureClass);
        }
        // The disabled pressure field takes its number from the diameter page.
        if (round % 3 == 0) {
            pressure = number(0.11, 1.3);
            page.setPressure(textToReal(pressure));
            pressure = realToText(textToReal(pressure));
        }
        flow = number(1, 60000);
        type(kFlow, QString::fromStdString(flow));
        if (round % 2 == 0) {
            diameter = number(10, 1300);
            type(kDiameter, QString::fromStdString(diameter));
        }
        SCOPED_TRACE(::testing::Message()
                     << "flow " << flow << ", diameter " << diameter << ", pressure " << pressure
                     << (pressureClass->atNetworkPressure ? ", at network pressure" : ""));

        const VelocityResult expected = model.calculate({
            .flow = TData::real(textToReal(flow)),
            .diameter = TData::real(textToReal(diameter)),
            .pressure = TData::real(textToReal(pressure)),
            .density = TData::string("0.72"),
            .length = TData::string("41"),
            .allowableLoss = TData::string("180"),
            .pressureClass = pressureClass,
        });
        Shown before = shown();
        fake.boxes.boxes.clear();
        calculate();

        Shown after = before;
        if (expected.velocity) {
            after.velocity = doubled(expected.velocity->text);
            after.velocityColour = expected.velocity->overLimit ? kRed : kBlack;
            after.shownVelocity = TData::string(expected.velocity->text);
        }
        if (expected.flow.reynolds) {
            after.reynolds = doubled(expected.flow.reynolds->text);
            after.reynoldsColour = expected.flow.reynolds->overLimit ? kRed : kBlack;
        }
        if (expected.flow.pressureDrop) {
            after.pressureDrop = addedOnTop(QString::fromStdString(realToText(*expected.flow.pressureDrop)),
                                            before.pressureDrop);
            after.sharedPressureDrop = TData::real(*expected.flow.pressureDrop);
        }
        if (expected.specificLoss) {
            after.specificLoss =
                addedOnTop(QString::fromStdString(realToText(*expected.specificLoss)), before.specificLoss);
        }
        const Shown actual = shown();
        EXPECT_EQ(actual.velocity, after.velocity);
        EXPECT_EQ(actual.velocityColour, after.velocityColour);
        EXPECT_EQ(actual.reynolds, after.reynolds);
        EXPECT_EQ(actual.reynoldsColour, after.reynoldsColour);
        EXPECT_EQ(actual.pressureDrop, after.pressureDrop);
        EXPECT_EQ(actual.specificLoss, after.specificLoss);
        EXPECT_EQ(actual.shownVelocity, after.shownVelocity);
        EXPECT_EQ(actual.sharedPressureDrop, after.sharedPressureDrop);
        EXPECT_EQ(fake.boxes.boxes,
                  std::vector<RecordedBox>(static_cast<std::size_t>(expected.failedSteps), kCheckInputBox));
        if (HasFailure()) {
            return; // one mismatch says enough
        }
        failures += expected.failedSteps > 0 ? 1 : 0;
        if (expected.velocity && expected.flow.reynolds) {
            colours.insert({expected.velocity->overLimit, expected.flow.reynolds->overLimit});
        }
    }
    EXPECT_EQ(colours.size(), 4u);
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace gasline::testing
