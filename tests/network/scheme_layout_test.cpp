// The scheme's layout: trees laid out by hand, the inputs that are not one tree, and a chain
// and a fan of 100 000 sections, which a recursive walk could not take.
#include "network/scheme_layout.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gasline::network {
namespace {

// Builds one section per link, in the order given, so section i of the result always comes from
// link i. Its id is "from-to", and every section gets the same length of 10.
std::vector<NetworkSection> sections(const std::vector<std::pair<std::string, std::string>>& links) {
    std::vector<NetworkSection> out;
    for (const auto& [from, to] : links) {
        NetworkSection s;
        s.id = from + "-" + to;
        s.from = from;
        s.to = to;
        s.length = 10;
        out.push_back(s);
    }
    return out;
}

// Column and row per node name.
std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> positions(const SchemeLayout& layout) {
    std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> out;
    for (std::size_t node = 0; node < layout.tree.nodeNames.size(); ++node) {
        out[layout.tree.nodeNames[node]] = {layout.column[node], layout.row[node]};
    }
    return out;
}

// One hand-laid case. An empty source lets the layout find the node that no section feeds. columns
// and rows are the counts the whole layout must report.
struct LaidOutTree {
    const char* what;
    std::vector<std::pair<std::string, std::string>> links;
    std::string source;
    std::map<std::string, std::pair<std::uint32_t, std::uint32_t>> expected; // node: column, row
    std::uint32_t columns;
    std::uint32_t rows;
};

// In the fan case, Г sits at column 0 and each end sits one column to its right. The ends take
// rows 0, 1 and 2 in input order, which makes 2 columns and 3 rows.
TEST(SchemeLayout, PlacesNodesByColumnFromTheSourceAndRowOfTheirFirstEnd) {
    const LaidOutTree cases[] = {
        {"a chain goes straight on",
         {{"Г", "А"}, {"А", "Б"}},
         "",
         {{"Г", {0, 0}}, {"А", {1, 0}}, {"Б", {2, 0}}},
         3,
         1},
        {"a fan: one row per end",
         {{"Г", "А"}, {"Г", "Б"}, {"Г", "В"}},
         "",
         {{"Г", {0, 0}}, {"А", {1, 0}}, {"Б", {1, 1}}, {"В", {1, 2}}},
         2,
         3},
        // Given outward-in: the order of the sections leaving a node decides, not where
        // their subtrees were given. Г's first branch is Д, then А's, which goes on to Б and,
        // through В, to Е.
        {"branches in the input order of their first sections",
         {{"Г", "Д"}, {"А", "Б"}, {"В", "Е"}, {"Г", "А"}, {"А", "В"}},
         "",
         {{"Г", {0, 0}}, {"Д", {1, 0}}, {"А", {1, 1}}, {"Б", {2, 1}}, {"В", {2, 2}}, {"Е", {3, 2}}},
         4,
         3},
        // The source as the settings name it, rather than found.
        {"a named source",
         {{"Б", "В"}, {"А", "Б"}},
         "А",
         {{"А", {0, 0}}, {"Б", {1, 0}}, {"В", {2, 0}}},
         3,
         1},
    };
    // Besides the positions, each case checks that tree.from and tree.to map section i back to the
    // names of input section i. It also checks that the source resolves to the right name.
    for (const LaidOutTree& tree : cases) {
        SCOPED_TRACE(tree.what);
        const std::vector<NetworkSection> input = sections(tree.links);
        const auto layout = layoutScheme(input, tree.source);
        ASSERT_TRUE(layout.has_value());
        EXPECT_EQ(positions(*layout), tree.expected);
        EXPECT_EQ(layout->columnCount, tree.columns);
        EXPECT_EQ(layout->rowCount, tree.rows);
        ASSERT_EQ(layout->tree.from.size(), input.size());
        for (std::size_t i = 0; i < input.size(); ++i) {
            EXPECT_EQ(layout->tree.nodeNames[layout->tree.from[i]], input[i].from);
            EXPECT_EQ(layout->tree.nodeNames[layout->tree.to[i]], input[i].to);
        }
        // When no source is named, the expected source is "Г", the only node that no section feeds
        // in any of these cases.
        EXPECT_EQ(layout->tree.nodeNames[layout->tree.source], tree.source.empty() ? "Г" : tree.source);
    }
}

TEST(SchemeLayout, LaysOutNothingButOneTreeFromItsSource) {
    const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> notTrees[] = {
        {"no sections", {}},
        {"a node fed twice", {{"Г", "А"}, {"Г", "Б"}, {"Б", "А"}}},
        {"two sources", {{"Г", "А"}, {"Д", "Б"}}},
        {"a loop apart from the source", {{"Г", "А"}, {"Б", "В"}, {"В", "Б"}}},
        {"a section from a node to itself", {{"Г", "А"}, {"Б", "Б"}}},
    };
    // Each of these inputs must give no layout at all when the source is left to be found.
    for (const auto& [what, links] : notTrees) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(layoutScheme(sections(links), "").has_value());
    }
    // A valid chain is still refused when the named source is fed by a section (Г feeds А) or
    // names no node.
    const std::vector<NetworkSection> tree = sections({{"Г", "А"}, {"А", "Б"}});
    EXPECT_FALSE(layoutScheme(tree, "А").has_value()) << "a fed node named the source";
    EXPECT_FALSE(layoutScheme(tree, "Я").has_value()) << "a source that is no node";
}

TEST(SchemeLayout, ChainAndFanOfAHundredThousandSections) {
    constexpr std::size_t kSections = 100'000;
    // The chain given from its far end back to the source.
    std::vector<std::pair<std::string, std::string>> chain;
    std::vector<std::pair<std::string, std::string>> fan;
    // Counting down, the chain gets У99999 to У100000 first and У0 to У1 last, so the source comes
    // at the end of the input. The fan gets Г to П0 first, through Г to П99999.
    for (std::size_t i = kSections; i > 0; --i) {
        chain.emplace_back("У" + std::to_string(i - 1), "У" + std::to_string(i));
        fan.emplace_back("Г", "П" + std::to_string(kSections - i));
    }
    const auto deep = layoutScheme(sections(chain), "");
    ASSERT_TRUE(deep.has_value());
    // The chain has 100 001 nodes in one row, one column per node.
    EXPECT_EQ(deep->columnCount, kSections + 1);
    EXPECT_EQ(deep->rowCount, 1U);
    EXPECT_EQ(deep->tree.nodeNames[deep->tree.source], "У0");
    for (std::size_t node = 0; node < deep->tree.nodeNames.size(); ++node) {
        // substr(2) skips the two bytes of the prefix letter, so the digits give the expected
        // column: У37 must sit at column 37.
        ASSERT_EQ(deep->column[node], std::stoul(deep->tree.nodeNames[node].substr(2)))
            << deep->tree.nodeNames[node];
        ASSERT_EQ(deep->row[node], 0U);
    }

    const auto wide = layoutScheme(sections(fan), "");
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->columnCount, 2U);
    EXPECT_EQ(wide->rowCount, kSections);
    for (std::size_t i = 0; i < kSections; ++i) {
        // Section i of the fan leads to Пi, which must sit in column 1 at row i, so rows follow
        // the input order.
        ASSERT_EQ(wide->column[wide->tree.to[i]], 1U);
        ASSERT_EQ(wide->row[wide->tree.to[i]], i);
    }
}

} // namespace
} // namespace gasline::network
