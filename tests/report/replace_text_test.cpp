/*
 * Checks replaceAll against a table of cases, each run under its own trace name so that a failure
 * names its row. Together the rows fix a left-to-right scan that resumes after each inserted
 * replacement and never searches it again.
 */
#include "report/replace_text.h"

#include <gtest/gtest.h>
#include <string>

namespace gasline {
namespace {

TEST(ReplaceAllTest, ReplacesLeftToRightWithoutSearchingInsertedText) {
    const struct {
        const char* name;
        // Worked row: in "[[1]1]" the match at index 1 becomes "[", giving "[" + "[" + "1]" =
        // "[[1]". The "[1]" that the inserted "[" forms with the following "1]" is left alone.
        std::string text, search, replacement, expected;
    } rows[] = {
        {"every occurrence", "[1] x [1]", "[1]", "7", "7 x 7"},
        {"closing bracket keeps [1] out of [10]", "[1] [10] [11]", "[1]", "a", "a [10] [11]"},
        {"inserted value is not searched again", "[1]", "[1]", "[1][1]", "[1][1]"},
        {"inserted value does not join with what follows", "[[1]1]", "[1]", "[", "[[1]"},
        {"case-sensitive", "Сталь сталь", "сталь", "X", "Сталь X"},
        {"empty value removes", "a [6] b", "[6]", "", "a  b"},
        {"overlapping candidates taken from the left", "aaa", "aa", "b", "ba"},
        {"no occurrence", "abc", "[2]", "1", "abc"},
        {"empty search changes nothing", "abc", "", "x", "abc"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(replaceAll(row.text, row.search, row.replacement), row.expected);
    }
}

} // namespace
} // namespace gasline
