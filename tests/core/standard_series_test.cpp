#include "engineering/polyethylene_series_block.h"
#include "engineering/steel_series_block.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace gasline {
namespace {

const std::string kWarning(PolyethyleneSeriesBlock::kOutOfSeriesWarning);

// What a block emits for one design diameter, or nothing.
template <class Block> std::optional<std::string> standardSize(const TData& designDiameter) {
    Block block([designDiameter](const TData&) { return designDiameter; });
    std::optional<std::string> emitted;
    int emissions = 0;
    block.onChosen([&](const TData& size) {
        EXPECT_EQ(size.kind(), DataKind::String);
        emitted = size.text();
        ++emissions;
    });
    const bool answered = block.bringToSeries(TData{});
    EXPECT_EQ(answered, emitted.has_value());
    EXPECT_LE(emissions, 1);
    return emitted;
}

struct SeriesCase {
    const char* name;
    double diameter;
    std::optional<std::string> size;
};

TEST(StandardSeriesTest, SteelTakesTheSmallestSizeNotBelowTheDiameter) {
    const SeriesCase cases[] = {
        {"design example", 200.6398152, "250"},
        {"exactly a size", 200, "200"},
        {"just above a size though shown as 200", 200.004, "250"},
        {"zero", 0, "16"},
        {"below the smallest", 0.5, "16"},
        {"negative", -5, "16"},
        {"largest size", 1200, "1200"},
        {"beyond the series", 1200.01, std::nullopt},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(standardSize<SteelSeriesBlock>(TData::real(c.diameter)), c.size);
    }
}

TEST(StandardSeriesTest, PolyethyleneTakesTheSizeWhoseBandHoldsTheDiameter) {
    const SeriesCase cases[] = {
        {"design example", 188.1952631, "180"},
        {"below the smallest size", 50, "63"},
        {"negative", -1, "63"},
        {"top of the first band", 74.999999, "63"},
        {"just above the first band", 74.9999995, "75"},
        {"exactly a size", 90, "90"},
        {"top of the last band", 314.999999, "280"},
        {"the size 315 is not in the series", 315, kWarning},
        {"largest warned diameter", 1000, kWarning},
        {"beyond the series", 1000.5, std::nullopt},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(standardSize<PolyethyleneSeriesBlock>(TData::real(c.diameter)), c.size);
    }
}

TEST(StandardSeriesTest, AFailedDesignDiameterGetsNoAnswer) {
    for (const TData& diameter : {errorDatum(1), errorDatum(0), TData{}}) {
        EXPECT_EQ(standardSize<SteelSeriesBlock>(diameter), std::nullopt);
        EXPECT_EQ(standardSize<PolyethyleneSeriesBlock>(diameter), std::nullopt);
    }
}

} // namespace
} // namespace gasline
