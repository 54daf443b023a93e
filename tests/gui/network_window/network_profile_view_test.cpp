// The pressure profile: drawn to the end with the least margin, with the allowable line, and
// a line saying why there is none before a calculation.
#include "network_views/network_profile_view.h"
#include "network_views/network_view_look.h"
#include "small_network.h"

namespace gasline::testing {
namespace {

// The rows of `image` where the allowable colour runs across at least half of it.
std::vector<int> allowableRows(const QImage& image) {
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int coloured = 0;
        for (int x = 0; x < image.width(); ++x) {
            coloured += colourNear(image, QPointF(x, y), kAllowableColour, 0) ? 1 : 0;
        }
        if (2 * coloured >= image.width()) {
            rows.push_back(y);
        }
    }
    return rows;
}

// Whether any of the curve (a line or a node of it) is drawn above row `top`.
bool curveAbove(const QImage& image, int top) {
    for (int y = 0; y < top; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (colourNear(image, QPointF(x, y), kSectionColour, 0) ||
                colourNear(image, QPointF(x, y), kFailingColour, 0)) {
                return true;
            }
        }
    }
    return false;
}

TEST(ProfileView, LowPressureLossAgainstTheAllowableLine) {
    NetworkProfileView view;
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Профиль давления"));
    // Over budget, the way to Д is the one with the least margin, and its loss climbs over
    // the line; within it, every loss stays under.
    for (const bool tooSmallPipe : {false, true}) {
        SCOPED_TRACE(tooSmallPipe ? "over budget" : "within budget");
        const std::vector<network::NetworkSection> sections = smallNetwork(tooSmallPipe);
        const network::NetworkResult result = computed(sections);
        ASSERT_EQ(result.allOk(), !tooSmallPipe);
        view.setNetwork(sections, &result, network::NetworkSettings{});
        const QString description = view.accessibleDescription();
        EXPECT_TRUE(description.startsWith(QStringLiteral("Потери давления от источника «ГРП» до конца «")))
            << description.toStdString();
        EXPECT_TRUE(description.contains(QStringLiteral("допустимые 1200 Па"))) << description.toStdString();
        if (tooSmallPipe) {
            EXPECT_EQ(view.profile().end, "Д");
            EXPECT_TRUE(
                description.contains(QStringLiteral("до конца «Д» с наименьшим запасом: 3 участка, 210 м")))
                << description.toStdString();
        }

        const QImage image = view.renderImage(QSize(600, 320));
        const std::vector<int> rows = allowableRows(image);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(curveAbove(image, rows.front() - 2), tooSmallPipe);
    }
}

// Runs of adjacent rows: the lines drawn, each some pixels thick.
std::vector<std::vector<int>> runsOf(const std::vector<int>& rows) {
    std::vector<std::vector<int>> runs;
    for (const int row : rows) {
        if (runs.empty() || runs.back().back() + 1 != row) {
            runs.emplace_back();
        }
        runs.back().push_back(row);
    }
    return runs;
}

// A path ending in service sections may go on past the distribution budget, up to both
// budgets together: a second line, above the first by the service budget, and said in words.
TEST(ProfileView, AServicePathHasTheTotalBudgetLineAboveTheDistributionOne) {
    NetworkProfileView view;
    for (const bool withService : {false, true}) {
        SCOPED_TRACE(withService ? "service ends" : "distribution only");
        std::vector<network::NetworkSection> sections = smallNetwork(false);
        if (withService) {
            for (const std::size_t end : {1u, 3u}) {
                sections[end].part = network::SectionPart::Service;
            }
        }
        const network::NetworkResult result = computed(sections);
        ASSERT_TRUE(result.allOk());
        view.setNetwork(sections, &result, network::NetworkSettings{});
        const QString description = view.accessibleDescription();
        EXPECT_TRUE(description.contains(QStringLiteral("допустимые 1200 Па"))) << description.toStdString();
        EXPECT_EQ(description.contains(QStringLiteral("; с вводом допустимые 1800 Па, запас во вводе ")),
                  withService)
            << description.toStdString();

        const std::vector<std::vector<int>> lines = runsOf(allowableRows(view.renderImage(QSize(600, 320))));
        ASSERT_EQ(lines.size(), withService ? 2u : 1u);
        if (withService) {
            // Losses grow upward: the total's line is the higher one.
            const double distributionY = lines[1].front();
            const double serviceY = lines[0].front();
            EXPECT_LT(serviceY, distributionY - 20) << "the total above the distribution budget";
        }
    }
}

TEST(ProfileView, NothingButAWordBeforeACalculation) {
    NetworkProfileView view;
    view.setNetwork(smallNetwork(false), nullptr, network::NetworkSettings{});
    EXPECT_EQ(view.accessibleDescription(), NetworkProfileView::kNoProfileText);
    EXPECT_TRUE(allowableRows(view.renderImage(QSize(600, 320))).empty());
}

} // namespace
} // namespace gasline::testing
