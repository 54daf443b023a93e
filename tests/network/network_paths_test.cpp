// Paths through a network: the sections from the source to a node, the end with the least
// margin and the profile along the way to it, on results set by hand so that every figure
// can be followed.
#include "network/network_paths.h"

#include <gtest/gtest.h>

namespace gasline::network {
namespace {

NetworkSection section(std::string id, std::string from, std::string to, double length) {
    NetworkSection s;
    s.id = std::move(id);
    s.from = std::move(from);
    s.to = std::move(to);
    s.length = length;
    return s;
}

// Г feeds А; А feeds Б and В; В feeds Д. Given out of order, so that a path follows the
// feeders, not the input.
const std::vector<NetworkSection> kTree = {
    section("3", "В", "Д", 30),
    section("1", "Г", "А", 100),
    section("4", "А", "Б", 50),
    section("2", "А", "В", 80),
};

NetworkTree treeFrom(const std::vector<NetworkSection>& sections, std::string_view source) {
    std::optional<NetworkTree> tree = treeOf(sections, source);
    EXPECT_TRUE(tree.has_value());
    return tree.value_or(NetworkTree{});
}

NetworkResult resultWith(const std::vector<double>& endLoss, const std::vector<double>& endPressure,
                         std::vector<EndResult> ends) {
    NetworkResult result;
    result.source = "Г";
    result.tree = treeFrom(kTree, "Г");
    for (EndResult& end : ends) {
        end.nodeIndex = result.tree.nodeNamed(end.node);
    }
    for (std::size_t i = 0; i < endLoss.size(); ++i) {
        SectionResult r;
        r.endLoss = endLoss[i];
        r.endPressure = endPressure.empty() ? 0 : endPressure[i];
        result.sections.push_back(r);
    }
    result.ends = std::move(ends);
    return result;
}

TEST(NetworkPaths, PathToANodeFollowsItsFeedersFromTheSource) {
    const NetworkTree tree = treeFrom(kTree, "");
    const auto path = [&](std::string_view node) { return pathTo(tree, tree.nodeNamed(node)); };
    EXPECT_EQ(path("Д"), (std::vector<Index>{1, 3, 0}));
    EXPECT_EQ(path("Б"), (std::vector<Index>{1, 2}));
    EXPECT_EQ(path("А"), (std::vector<Index>{1}));
    EXPECT_TRUE(path("Г").empty());
    EXPECT_TRUE(path("Я").empty());
    // Sections that go round a loop are no tree, so no path goes round one.
    const std::vector<NetworkSection> loop = {section("1", "А", "Б", 1), section("2", "Б", "А", 1)};
    EXPECT_FALSE(treeOf(loop, "").has_value());
    EXPECT_FALSE(treeOf(loop, "А").has_value());
}

TEST(NetworkPaths, LowPressureProfileGoesToTheEndWithTheLeastMargin) {
    // Allowable 120 daPa = 1200 Pa: Б is left 700 Pa, Д 300 Pa.
    const NetworkResult result =
        resultWith({900, 300, 500, 700}, {}, {{"Д", 900, 0, 300}, {"Б", 500, 0, 700}});
    EXPECT_EQ(worstEnd(result), &result.ends[0]);
    const PressureProfile profile = worstPathProfile(kTree, result, NetworkSettings{});
    EXPECT_TRUE(profile.low);
    EXPECT_EQ(profile.end, "Д");
    EXPECT_EQ(profile.sections, (std::vector<Index>{1, 3, 0}));
    EXPECT_EQ(profile.distance, (std::vector<double>{0, 100, 180, 210}));
    EXPECT_EQ(profile.level, (std::vector<double>{0, 300, 700, 900}));
    EXPECT_DOUBLE_EQ(profile.allowable, 1200);

    // Of two ends left the same, the first; a network over budget everywhere still has one.
    const NetworkResult tied =
        resultWith({1500, 300, 1400, 1500}, {}, {{"Д", 1500, 0, -300}, {"Б", 1400, 0, -300}});
    EXPECT_EQ(worstEnd(tied), &tied.ends[0]);
    EXPECT_EQ(worstPathProfile(kTree, tied, NetworkSettings{}).end, "Д");
}

TEST(NetworkPaths, MediumPressureProfileIsThePressureAboveTheSourceLessTheAllowableLoss) {
    NetworkSettings settings;
    settings.pressureClass = NetworkPressure::MediumHigh;
    settings.sourcePressure = 0.4;
    settings.allowableLoss = 0.1;
    // Б is left 0.02 MPa, Д 0.05 MPa: the path goes to Б this time.
    const NetworkResult result = resultWith({0.05, 0.01, 0.08, 0.03}, {0.35, 0.39, 0.32, 0.37},
                                            {{"Д", 0.05, 0.35, 0.05}, {"Б", 0.08, 0.32, 0.02}});
    const PressureProfile profile = worstPathProfile(kTree, result, settings);
    EXPECT_FALSE(profile.low);
    EXPECT_EQ(profile.end, "Б");
    EXPECT_EQ(profile.sections, (std::vector<Index>{1, 2}));
    EXPECT_EQ(profile.distance, (std::vector<double>{0, 100, 150}));
    EXPECT_EQ(profile.level, (std::vector<double>{0.4, 0.39, 0.32}));
    EXPECT_DOUBLE_EQ(profile.allowable, 0.3);
}

TEST(NetworkPaths, NoProfileWithoutEndsOrForAnotherNetwork) {
    const NetworkResult noEnds = resultWith({0, 0, 0, 0}, {}, {});
    const NetworkResult ofTwoSections = resultWith({1, 2}, {}, {{"Д", 2, 0, 1198}});
    for (const NetworkResult* result : {&noEnds, &ofTwoSections}) {
        const PressureProfile profile = worstPathProfile(kTree, *result, NetworkSettings{});
        EXPECT_TRUE(profile.end.empty());
        EXPECT_TRUE(profile.sections.empty());
        EXPECT_TRUE(profile.distance.empty());
    }
}

TEST(NetworkPaths, TheLongestPathRunsFromTheSourceWhateverTheOrderOfTheRows) {
    // Given from the ends inward, a chain as deep as it is long.
    std::vector<NetworkSection> sections;
    for (int i = 20000; i > 0; --i) {
        const std::string to = "n" + std::to_string(i);
        sections.push_back(section(to, "n" + std::to_string(i - 1), to, 2));
    }
    sections.push_back(section("s", "n3", "s", 7));
    NetworkResult result;
    result.source = "n0";
    result.tree = treeFrom(sections, "n0");
    EXPECT_EQ(longestPathLength(sections, result), 40000);
}

} // namespace
} // namespace gasline::network
