/*
 * Checks the report template file in the form the program carries it: zero-terminated Windows-1251
 * bytes in 169 CR LF lines, with its special-character counts, thirteen numbered placeholders,
 * body layout and the head a word processor reads. SetUp loads the raw bytes for each test and
 * strips the last byte, which the first test proves is the zero. Tests that look at markup use
 * reportTemplateText instead, the UTF-8 form the report block receives. Small helpers cut the text
 * between two markers and turn XML islands and style sheets into ordered name/value pairs, so a
 * whole section compares in one assertion.
 */
#include "report_template_file.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace gasline::testing {
namespace {

// Pushes the remainder after the last break, so n breaks give n+1 pieces: "a\r\nb" gives
// {"a","b"}, and text that ends in CR LF gets an empty last piece. A last line of "</html>"
// therefore means the template does not end with a break.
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
        // The last byte is dropped without a check; an empty file has already failed the ASSERT
        // above, and a fatal failure in SetUp skips the test body.
        text = bytes.substr(0, bytes.size() - 1);
    }
    std::string bytes; // as carried, zero byte included
    std::string text;  // without the zero byte, still Windows-1251
};

TEST_F(ReportTemplateTest, IsZeroTerminatedTextOf169CrLfLines) {
    EXPECT_EQ(bytes.back(), '\0');
    EXPECT_EQ(text.find('\0'), std::string::npos);
    // Each CR must be followed by LF and each LF preceded by CR, so no bare break can pass.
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
    // Any byte at or above 0x80 that this lambda does not count as a letter must be one of the
    // four high bytes from the table, and anything else fails with its hex value.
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
    // The capture group holds only the digits, so std::stoi gets 12 from "[12]" and each number is
    // tallied in the map.
    const std::regex placeholder(R"(\[([0-9]+)\])");
    for (auto it = std::sregex_iterator(utf8.begin(), utf8.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        ++occurrences[std::stoi((*it)[1])];
    }
    // "[2]", "[3]" and "[13]" stand only in the title; the others once more in the body.
    const std::map<int, int> expected = {{1, 2}, {2, 1}, {3, 1},  {4, 2},  {5, 2},  {6, 2}, {7, 2},
                                         {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2}, {13, 1}};
    // Comparing the whole map also fails on any placeholder number outside 1 to 13.
    EXPECT_EQ(occurrences, expected);
}

TEST_F(ReportTemplateTest, BodyHasThirtyParagraphsInOneSection) {
    const std::string utf8 = reportTemplateText();
    const std::regex paragraph("<p class=MsoNormal>");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(utf8.begin(), utf8.end(), paragraph), std::sregex_iterator()), 30);
    // The section div must come after the body tag and before the first paragraph, and the closing
    // div, body and html tags must follow one another with an empty line between each.
    const std::size_t section = utf8.find("<div class=Section1>");
    ASSERT_NE(section, std::string::npos);
    EXPECT_LT(utf8.find("<body lang=RU style='tab-interval:35.4pt'>"), section);
    EXPECT_LT(section, utf8.find("<p class=MsoNormal>"));
    EXPECT_NE(utf8.find("</div>\r\n\r\n</body>\r\n\r\n</html>"), std::string::npos);
}

// The part of `text` between the first `open` and the next `close`, or "" when missing.
std::string between(const std::string& text, const std::string& open, const std::string& close) {
    const std::size_t start = text.find(open);
    if (start == std::string::npos) {
        return {};
    }
    // Close is searched only after the end of open. A missing close gives "" just as a missing
    // open does, so callers cannot tell the two cases apart.
    const std::size_t end = text.find(close, start + open.size());
    return end == std::string::npos ? std::string()
                                    : text.substr(start + open.size(), end - start - open.size());
}

using NamedValues = std::vector<std::pair<std::string, std::string>>;

// The elements of a word-processor island in their order: <o:Name>value</o:Name> gives
// (Name, value), an empty element <w:Name/> gives (Name, "").
NamedValues islandElements(const std::string& island, const std::string& prefix) {
    NamedValues elements;
    // The \1 back-reference requires the closing tag to carry the same name, and [^<]* keeps
    // nested markup out of a value. For the self-closing form group 2 does not match and turns
    // into an empty string.
    const std::regex element("<" + prefix + ":(\\w+)(?:/>|>([^<]*)</" + prefix + ":\\1>)");
    for (auto it = std::sregex_iterator(island.begin(), island.end(), element); it != std::sregex_iterator();
         ++it) {
        elements.emplace_back((*it)[1], (*it)[2]);
    }
    return elements;
}

// The rules of a style sheet in their order: (selector, "property:value;..." as written).
NamedValues styleRules(const std::string& sheet) {
    NamedValues rules;
    // [^{}]*? ends the selector at the nearest brace, and the \s* around it strip leading and
    // trailing whitespace, so indentation and line breaks never reach the selector.
    const std::regex rule(R"(\s*([^{}]*?)\s*\{([^}]*)\})");
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), rule); it != std::sregex_iterator();
         ++it) {
        std::string properties = (*it)[2];
        // Line breaks and tabs inside the block are removed but spaces are kept, so a rule written
        // over several lines compares as one string.
        std::erase_if(properties, [](char c) { return c == '\r' || c == '\n' || c == '\t'; });
        rules.emplace_back((*it)[1], properties);
    }
    return rules;
}

// The head of the document, as a word processor reads it: its meta data, the document
// properties and settings, the page setup and the styles, each in its order.
TEST_F(ReportTemplateTest, HeadCarriesThePropertiesPageSetupAndStyles) {
    const std::string utf8 = reportTemplateText();
    const std::string head = between(utf8, "<head>", "</head>");
    ASSERT_FALSE(head.empty());

    // Everything before the title tag is the meta block, compared byte for byte with its CR LF
    // breaks.
    const std::string meta = head.substr(0, head.find("<title>"));
    EXPECT_EQ(meta, "\r\n<meta http-equiv=Content-Type content=\"text/html; charset=windows-1251\">\r\n"
                    "<meta name=ProgId content=Word.Document>\r\n"
                    "<meta name=Generator content=\"Microsoft Word 10\">\r\n"
                    "<meta name=Originator content=\"Microsoft Word 10\">\r\n"
                    "<link rel=File-List href=\"Шаблон1.files/filelist.xml\">\r\n");

    NamedValues properties =
        islandElements(between(head, "<o:DocumentProperties>", "</o:DocumentProperties>"), "o");
    // Who wrote it and for whom is the program's own choice; that they are there is not.
    for (auto& [name, value] : properties) {
        // These three values are checked as non-empty and then replaced by a marker, so the
        // comparison below fixes their place and presence but not their text.
        if (name == "Author" || name == "LastAuthor" || name == "Company") {
            EXPECT_FALSE(value.empty()) << name;
            value = "(own)";
        }
    }
    EXPECT_EQ(properties, (NamedValues{{"Author", "(own)"},
                                       {"LastAuthor", "(own)"},
                                       {"Revision", "37"},
                                       {"TotalTime", "19"},
                                       {"Created", "2007-11-24T16:27:00Z"},
                                       {"LastSaved", "2007-11-28T15:04:00Z"},
                                       {"Pages", "1"},
                                       {"Words", "82"},
                                       {"Characters", "468"},
                                       {"Company", "(own)"},
                                       {"Lines", "3"},
                                       {"Paragraphs", "1"},
                                       {"CharactersWithSpaces", "549"},
                                       {"Version", "10.2625"}}));

    EXPECT_EQ(islandElements(between(head, "<w:WordDocument>", "</w:WordDocument>"), "w"),
              (NamedValues{{"View", "Print"},
                           {"Zoom", "BestFit"},
                           {"SpellingState", "Clean"},
                           {"GrammarState", "Clean"},
                           {"BreakWrappedTables", ""},
                           {"SnapToGridInCell", ""},
                           {"WrapTextWithPunct", ""},
                           {"UseAsianBreakRules", ""},
                           {"BrowserLevel", "MicrosoftInternetExplorer4"}}));
    // The title must come before the properties island, and that island must end before the
    // document settings begin.
    EXPECT_LT(head.find("<title>"), head.find("<!--[if gte mso 9]><xml>\r\n <o:DocumentProperties>"));
    EXPECT_LT(head.find("</o:DocumentProperties>"), head.find("<w:WordDocument>"));

    // The first style sheet is wrapped in a comment; the table style is for the word processor only.
    const std::string mainSheet =
        between(head, "<style>\r\n<!--\r\n /* Style Definitions */", "-->\r\n</style>");
    EXPECT_EQ(
        styleRules(mainSheet),
        (NamedValues{{"p.MsoNormal, li.MsoNormal, div.MsoNormal",
                      "mso-style-parent:\"\";margin:0cm;margin-bottom:.0001pt;mso-pagination:widow-orphan;"
                      "font-size:12.0pt;font-family:\"Times New Roman\";"
                      "mso-fareast-font-family:\"Times New Roman\";"},
                     {"span.GramE", "mso-style-name:\"\";mso-gram-e:yes;"},
                     {"@page Section1", "size:595.3pt 841.9pt;margin:2.0cm 42.5pt 2.0cm 3.0cm;"
                                        "mso-header-margin:35.4pt;mso-footer-margin:35.4pt;"
                                        "mso-paper-source:0;"},
                     {"div.Section1", "page:Section1;"}}));
    const std::string tableSheet = between(
        head, "<!--[if gte mso 10]>\r\n<style>\r\n /* Style Definitions */", "</style>\r\n<![endif]-->");
    EXPECT_EQ(styleRules(tableSheet),
              (NamedValues{{"table.MsoNormalTable",
                            "mso-style-name:\"Обычная таблица\";mso-tstyle-rowband-size:0;"
                            "mso-tstyle-colband-size:0;mso-style-noshow:yes;mso-style-parent:\"\";"
                            "mso-padding-alt:0cm 5.4pt 0cm 5.4pt;mso-para-margin:0cm;"
                            "mso-para-margin-bottom:.0001pt;mso-pagination:widow-orphan;"
                            "font-size:10.0pt;font-family:\"Times New Roman\";"}}));
}

} // namespace
} // namespace gasline::testing
