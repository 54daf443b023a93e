// The Windows-1251 codec against the system's own converter, byte by byte.
#include "shared/cp1251.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

namespace gasline {
namespace {

#ifdef _WIN32
// Whether the system converter gives a character for the unassigned byte 0x98; the upper-half test
// checks this flag against what the system actually answers.
constexpr bool kSystemMapsUnassigned0x98 = true;

// Converts with the code-page functions of Windows, through UTF-16; nothing when the
// system refuses the input or has no character for it.
UINT codePageOf(const char* name) {
    // Only the two names this file passes are told apart: "CP1251" picks code page 1251 and any
    // other name picks UTF-8.
    return std::string(name) == "CP1251" ? 1251 : CP_UTF8;
}

std::optional<std::string> systemConvert(const char* from, const char* to, const std::string& input) {
    const UINT source = codePageOf(from);
    const UINT target = codePageOf(to);
    const int inSize = static_cast<int>(input.size());
    // One byte of either encoding never gives more than one UTF-16 unit, so a buffer of
    // input.size() units is large enough.
    std::wstring wide(input.size(), L'\0');
    const int wideSize =
        MultiByteToWideChar(source, MB_ERR_INVALID_CHARS, input.data(), inSize, wide.data(), inSize);
    if (wideSize == 0) {
        return std::nullopt;
    }
    std::string out(input.size() * 4 + 4, '\0');
    BOOL usedDefault = FALSE;
    // WC_NO_BEST_FIT_CHARS and the used-default flag make a character without an exact mapping
    // count as a failure instead of being replaced by a lookalike; for UTF-8 the function takes
    // neither, so both are left out.
    const int outSize = WideCharToMultiByte(target, target == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS, wide.data(),
                                            wideSize, out.data(), static_cast<int>(out.size()), nullptr,
                                            target == CP_UTF8 ? nullptr : &usedDefault);
    if (outSize == 0 || usedDefault) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(outSize));
    return out;
}
#else
constexpr bool kSystemMapsUnassigned0x98 = false;

// Converts with glibc's iconv; nothing when iconv refuses the input.
std::optional<std::string> systemConvert(const char* from, const char* to, const std::string& input) {
    // ADD_FAILURE records a failed test but still returns, so the caller sees an empty result.
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv cannot convert " << from << " to " << to;
        return std::nullopt;
    }
    // iconv takes non-const pointers and moves them forward, so it works on a copy of the input.
    std::string in = input;
    std::string out(input.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    // If the input is invalid, incomplete or does not fit in the output, iconv returns -1 and the
    // whole conversion counts as refused.
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    // outLeft is the unused tail of the buffer, so this keeps exactly the bytes that were written.
    out.resize(out.size() - outLeft);
    return out;
}
#endif

TEST(Cp1251, UpperHalfMatchesTheSystemConverter) {
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        SCOPED_TRACE(byte);
        const std::string single(1, static_cast<char>(byte));
        const auto expected = systemConvert("CP1251", "UTF-8", single);
        if (byte == 0x98) {
            // Unassigned in the code page; kept as U+0098 so that it survives a round trip.
            // glibc has no character for it; Windows maps it to U+0098 as the codec does.
            EXPECT_EQ(expected.has_value(), kSystemMapsUnassigned0x98);
            EXPECT_EQ(cp1251::toUtf8(single), "\xC2\x98");
            // With no system output there is nothing to compare, so the round-trip checks below
            // are skipped for this byte.
            if (!expected) {
                continue;
            }
        }
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(cp1251::toUtf8(single), *expected);
        // Each byte is checked in both directions, against the codec and against the system.
        EXPECT_EQ(cp1251::fromUtf8(*expected), single);
        EXPECT_EQ(systemConvert("UTF-8", "CP1251", *expected), single);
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
    // "Давление газа, МПа: 0.325 — №1" has 30 characters, and each one, including the dash and the
    // numero sign, becomes a single byte.
    EXPECT_EQ(single.size(), 30u);
    EXPECT_EQ(single.substr(0, 3), "\xC4\xE0\xE2");
    EXPECT_EQ(cp1251::toUtf8(single), text);
}

TEST(Cp1251, UnmappableAndMalformedInputBecomesQuestionMarks) {
    // The literal is split because "\x88b" would be read as a single hex escape that takes in the
    // b.
    EXPECT_EQ(cp1251::fromUtf8("a€b"), "a\x88"
                                       "b");
    // Characters outside the code page become one '?' each, whether their UTF-8 form is three
    // bytes or four.
    EXPECT_EQ(cp1251::fromUtf8("中"), "?");
    EXPECT_EQ(cp1251::fromUtf8("😀"), "?");
    // A byte that cannot start a UTF-8 sequence becomes '?', and decoding carries on with the next
    // byte.
    EXPECT_EQ(cp1251::fromUtf8("\xFF"
                               "a"),
              "?a");
    // A lead byte with no continuation byte after it also becomes one '?'.
    EXPECT_EQ(cp1251::fromUtf8("\xD0"), "?");
    EXPECT_EQ(cp1251::fromUtf8("\xD0"
                               "a"),
              "?a");
}

} // namespace
} // namespace gasline
