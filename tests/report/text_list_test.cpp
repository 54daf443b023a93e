/*
 * Checks TextList in both directions. Splitting breaks only at CR, takes in a single LF right
 * after it and drops an empty final line. Joining ends every line with CR LF.
 */
#include "report/text_list.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gasline {
namespace {

TEST(TextListTest, SplitsAtCarriageReturnsOnly) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    } rows[] = {
        {"empty text", "", {}},
        {"CR LF between lines", "a\r\nb", {"a", "b"}},
        {"trailing CR LF gives no empty last line", "a\r\nb\r\n", {"a", "b"}},
        {"CR alone breaks", "a\rb", {"a", "b"}},
        {"LF alone does not break", "a\nb\r\nc", {"a\nb", "c"}},
        {"LF after CR belongs to the break, a second LF does not", "a\r\n\nb", {"a", "\nb"}},
        {"empty lines kept", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        {"only a line break", "\r\n", {""}},
        {"LF before CR stays in the line", "a\n\r\nb", {"a\n", "b"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TextList list;
        list.setText(row.text);
        EXPECT_EQ(list.lines(), row.lines);
    }
}

TEST(TextListTest, TextEndsEveryLineWithCrLfAndAddingDoesNotSplit) {
    TextList list;
    list.setText("a\r\n\r\nb");
    EXPECT_EQ(list.text(), "a\r\n\r\nb\r\n");

    // add stores its argument as one line even when it holds CR LF, so the count goes from 3 to 4
    // and text() reproduces the inner break.
    list.add("c\r\nd");
    EXPECT_EQ(list.lines().size(), 4u);
    EXPECT_EQ(list.text(), "a\r\n\r\nb\r\nc\r\nd\r\n");

    // After clear there are no lines, so text() is empty rather than a lone CR LF.
    list.clear();
    EXPECT_EQ(list.text(), "");
}

} // namespace
} // namespace gasline
