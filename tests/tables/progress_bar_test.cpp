#include "tables/progress_bar.h"

#include <gtest/gtest.h>
#include <sstream>

namespace gasline::tables {
namespace {

using namespace std::chrono_literals;

// A clock the test moves by hand.
struct StepClock {
    std::chrono::steady_clock::time_point now{};
    ProgressBar::Clock reader() {
        return [this] { return now; };
    }
};

TEST(ProgressBarTest, NotOnATerminalNothingIsEverWritten) {
    StepClock clock;
    std::ostringstream err;
    ProgressBar bar(err, false, 1000, clock.reader());
    for (int i = 1; i <= 10; ++i) {
        clock.now += 1s;
        bar.update(static_cast<std::uint64_t>(i) * 100, static_cast<std::uint64_t>(i));
    }
    bar.finish();
    EXPECT_EQ(err.str(), "");
}

TEST(ProgressBarTest, AShortRunOnATerminalStaysSilent) {
    StepClock clock;
    std::ostringstream err;
    ProgressBar bar(err, true, 1000, clock.reader());
    clock.now += ProgressBar::kDelay - 1ms;
    bar.update(1000, 10);
    bar.finish();
    EXPECT_EQ(err.str(), "");
}

TEST(ProgressBarTest, ALongRunRedrawsInPlaceAtMostEveryIntervalAndEndsTheLine) {
    StepClock clock;
    std::ostringstream err;
    ProgressBar bar(err, true, 1000, clock.reader());
    clock.now += ProgressBar::kDelay;
    bar.update(250, 25);
    clock.now += ProgressBar::kInterval - 1ms;
    bar.update(300, 30); // too soon to redraw
    clock.now += 1ms;
    bar.update(500, 50);
    bar.finish();
    EXPECT_EQ(err.str(), "\r[#######-----------------------]  25 %  сечений: 25"
                         "\r[###############---------------]  50 %  сечений: 50"
                         "\r[##############################] 100 %  сечений: 50\n");
}

TEST(ProgressBarTest, WithoutAKnownSizeOnlyTheCountIsShown) {
    StepClock clock;
    std::ostringstream err;
    ProgressBar bar(err, true, 0, clock.reader());
    clock.now += 1s;
    bar.update(123456, 4000);
    bar.finish();
    EXPECT_EQ(err.str(), "\rсечений: 4000\rсечений: 4000\n");
}

} // namespace
} // namespace gasline::tables
