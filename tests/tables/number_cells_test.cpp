#include "formula/number_text.h"
#include "tables/number_cells.h"

#include <gtest/gtest.h>
#include <optional>

namespace gasline::tables {
namespace {

TEST(ReadNumberTest, TakesTheFieldsGrammarWithEitherDecimalMark) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1144", 1144},
        {" 0.325 ", textToReal("0.325")},
        {"0,325", textToReal("0.325")},
        {"-5", -5},
        {"+5", 5},
        {"2e3", 2000},
        {"1,5E-2", textToReal("1.5e-2")},
        {".25", textToReal(".25")},
        {"5.", 5},
        {"", std::nullopt},
        {"1 144", std::nullopt},
        {"12abc3", std::nullopt},
        {"-", std::nullopt},
        {"0x10", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e308", 1e308},
        {"1,8e308", std::nullopt},
        {"-1e309", std::nullopt},
        {"5e4294967296", std::nullopt},
        {"1e-4294967296", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

} // namespace
} // namespace gasline::tables
