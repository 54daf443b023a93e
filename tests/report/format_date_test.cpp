/*
 * Checks that formatDate replaces every D, M, Y, h, m, s and W in the format with the matching
 * field, padded to two digits below ten. Other letters, other cases and other text pass through.
 */
#include "report/report_block.h"

#include <gtest/gtest.h>
#include <string>

namespace gasline {
namespace {

TEST(FormatDateTest, ReplacesEachLetterWithLeadingZeroBelowTen) {
    // The fields run year, month, day, weekday, hour, minute, second: early gives 05.03.2026 and
    // weekday 04.
    const LocalDateTime early{2026, 3, 5, 4, 9, 7, 3};
    const LocalDateTime late{1999, 12, 31, 5, 23, 59, 10};
    const struct {
        const char* name;
        std::string format;
        LocalDateTime time;
        std::string expected;
    } rows[] = {
        {"day, month, year", "D.M.Y", early, "05.03.2026"},
        {"two-digit values as they are", "D.M.Y", late, "31.12.1999"},
        {"time and weekday", "h:m:s W", early, "09:07:03 04"},
        {"time, two digits", "h:m:s", late, "23:59:10"},
        {"every occurrence", "YY-DD", early, "20262026-0505"},
        {"letters are case-sensitive", "d.y H", early, "d.y H"},
        {"other text stays", "Дата: D.M.Y г.", early, "Дата: 05.03.2026 г."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(formatDate(row.format, row.time), row.expected);
    }
}

} // namespace
} // namespace gasline
