#include "report_template_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace gasline::testing {
namespace {

std::vector<std::string> splitAtCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    for (std::size_t found = text.find("\r\n"); found != std::string::npos; found = text.find("\r\n", pos)) {
        lines.push_back(text.substr(pos, found - pos));
        pos = found + 2;
    }
    lines.push_back(text.substr(pos));
    return lines;
}

class ReportTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        bytes = reportTemplateBytes();
        ASSERT_FALSE(bytes.empty()) << "no template at " << GASLINE_REPORT_TEMPLATE_FILE;
        text = bytes.substr(0, bytes.size() - 1);
    }
    std::string bytes; // as carried, zero byte included
    std::string text;  // without the zero byte, still Windows-1251
};

TEST_F(ReportTemplateTest, IsZeroTerminatedTextOf169CrLfLines) {
    EXPECT_EQ(bytes.back(), '\0');
    EXPECT_EQ(text.find('\0'), std::string::npos);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "CR without LF at byte " << i;
        } else if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "LF without CR at byte " << i;
        }
    }
    const std::vector<std::string> lines = splitAtCrLf(text);
    ASSERT_EQ(lines.size(), 169u);
    EXPECT_EQ(lines.front(), "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\"");
    EXPECT_EQ(lines.back(), "</html>");
}

// The counts the document is known by; they catch a character lost or changed in editing
// and a template saved in the wrong encoding.
TEST_F(ReportTemplateTest, HoldsItsSpecialCharactersInWindows1251) {
    const struct {
        const char* name;
        char byte;
        long count;
    } rows[] = {
        {"tab", '\t', 26},
        {"en dash", '\x96', 7},
        {"no-break space", '\xA0', 42},
        {"left guillemet", '\xAB', 2},
        {"right guillemet", '\xBB', 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(std::count(text.begin(), text.end(), row.byte), row.count);
    }
    const auto isCyrillicLetter = [](unsigned char c) { return c >= 0xC0 || c == 0xA8 || c == 0xB8; };
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && !isCyrillicLetter(byte)) {
            ASSERT_TRUE(byte == 0x96 || byte == 0xA0 || byte == 0xAB || byte == 0xBB)
                << "unexpected byte 0x" << std::hex << int(byte);
        }
    }
}

TEST_F(ReportTemplateTest, PlaceholdersOneToThirteenInTitleAndBody) {
    const std::string utf8 = reportTemplateText();
    EXPECT_NE(utf8.find("<title>[1] [2] [3] [4] [5] [6] [7] [8] [9] [10] [11] [12] [13]</title>"),
              std::string::npos);

    std::map<int, int> occurrences;
    const std::regex placeholder(R"(\[([0-9]+)\])");
    for (auto it = std::sregex_iterator(utf8.begin(), utf8.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        ++occurrences[std::stoi((*it)[1])];
    }
    // "[2]", "[3]" and "[13]" stand only in the title; the others once more in the body.
    const std::map<int, int> expected = {{1, 2}, {2, 1}, {3, 1},  {4, 2},  {5, 2},  {6, 2}, {7, 2},
                                         {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}, {13, 1}};
    EXPECT_EQ(occurrences, expected);
}

TEST_F(ReportTemplateTest, BodyHasThirtyParagraphsInOneSection) {
    const std::string utf8 = reportTemplateText();
    const std::regex paragraph("<p class=MsoNormal>");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(utf8.begin(), utf8.end(), paragraph), std::sregex_iterator()), 30);
    const std::size_t section = utf8.find("<div class=Section1>");
    ASSERT_NE(section, std::string::npos);
    EXPECT_LT(utf8.find("<body lang=RU style='tab-interval:35.4pt'>"), section);
    EXPECT_LT(section, utf8.find("<p class=MsoNormal>"));
    EXPECT_NE(utf8.find("</div>\r\n\r\n</body>\r\n\r\n</html>"), std::string::npos);
}

} // namespace
} // namespace gasline::testing
