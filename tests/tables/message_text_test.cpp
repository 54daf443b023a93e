#include "tables/message_text.h"

#include <gtest/gtest.h>

namespace gasline::tables {
namespace {

TEST(MessageTextTest, ControlCharactersAndBrokenBytesAreShownEscaped) {
    const struct {
        const char* name;
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain and Cyrillic text stays", "Полиэтилен 5", "Полиэтилен 5"},
        {"CR, LF and tab", "a\rb\nc\td", "a\\rb\\nc\\td"},
        {"NUL", std::string("a\0b", 3), "a\\0b"},
        {"ESC and DEL", "\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"a C1 control (CSI)",
         "a\xC2\x9B"
         "2J",
         "a\\u009b2J"},
        {"a byte that is not UTF-8", "a\xFF\xD0", "a\\xff\\xd0"},
        {"the character after the C1 range stays", "\xC2\xA0", "\xC2\xA0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownText(c.text), c.shown);
    }
}

TEST(MessageTextTest, QuotedCellsAreShortenedToFortyCharacters) {
    const std::string forty = std::string(30, 'x') + "Полиэтилен";
    const struct {
        const char* name;
        std::string cell;
        std::string quoted;
    } cases[] = {
        {"short", "copper", "«copper»"},
        {"forty characters, Cyrillic counted as one each", forty, "«" + forty + "»"},
        {"one more", forty + "!", "«" + forty + "…»"},
        {"an escaped character counts as one", std::string(39, 'x') + "\r\r",
         "«" + std::string(39, 'x') + "\\r…»"},
        {"a 20 MB cell", std::string(20 << 20, ';'), "«" + std::string(40, ';') + "…»"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(quotedCell(c.cell), c.quoted);
    }
}

} // namespace
} // namespace gasline::tables
