// The Windows-1251 codec against the system's own converter, byte by byte.
#include "shared/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <optional>
#include <string>

namespace gasline {
namespace {

// Converts with glibc's iconv; nothing when iconv refuses the input.
std::optional<std::string> iconvConvert(const char* from, const char* to, const std::string& input) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv cannot convert " << from << " to " << to;
        return std::nullopt;
    }
    std::string in = input;
    std::string out(input.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    out.resize(out.size() - outLeft);
    return out;
}

TEST(Cp1251, UpperHalfMatchesTheSystemConverter) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        SCOPED_TRACE(byte);
        const std::string single(1, static_cast<char>(byte));
        const auto expected = iconvConvert("CP1251", "UTF-8", single);
        if (byte == 0x98) {
            // Unassigned in the code page; kept as U+0098 so that it survives a round trip.
            EXPECT_FALSE(expected.has_value());
            EXPECT_EQ(cp1251::toUtf8(single), "\xC2\x98");
            continue;
        }
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(cp1251::toUtf8(single), *expected);
        EXPECT_EQ(cp1251::fromUtf8(*expected), single);
        EXPECT_EQ(iconvConvert("UTF-8", "CP1251", *expected), single);
    }
}

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int byte = 0; byte <= 0xFF; ++byte) {
        all += static_cast<char>(byte);
    }
    EXPECT_EQ(cp1251::fromUtf8(cp1251::toUtf8(all)), all);
}

TEST(Cp1251, TextOfTheProgram) {
    const std::string text = "Давление газа, МПа: 0.325 — №1";
    const std::string single = cp1251::fromUtf8(text);
    EXPECT_EQ(single.size(), 30u);
    EXPECT_EQ(single.substr(0, 3), "\xC4\xE0\xE2");
    EXPECT_EQ(cp1251::toUtf8(single), text);
}

TEST(Cp1251, UnmappableAndMalformedInputBecomesQuestionMarks) {
    EXPECT_EQ(cp1251::fromUtf8("a€b"), "a\x88"
                                       "b");
    EXPECT_EQ(cp1251::fromUtf8("中"), "?");
    EXPECT_EQ(cp1251::fromUtf8("😀"), "?");
    EXPECT_EQ(cp1251::fromUtf8("\xFF"
                               "a"),
              "?a");
    EXPECT_EQ(cp1251::fromUtf8("\xD0"), "?");
    EXPECT_EQ(cp1251::fromUtf8("\xD0"
                               "a"),
              "?a");
}

} // namespace
} // namespace gasline
