#include "engineering/polyethylene_series_block.h"
#include "engineering/steel_series_block.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace gasline {
namespace {

const std::string kWarning(PolyethyleneSeriesBlock::kOutOfSeriesWarning);
// The warning as the user reads it, to see that the block emits exactly this text.
const char* const kOutOfSeriesWarningText = "Ты че, ахринел? Посмотри правильность ввода исходных данных!!!";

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

// Every row of a series at its edge: a diameter equal to the row's limit (the double
// nearest to its decimal text) takes the row's size, the next double above it the next
// row's answer. Written out from the published series, apart
// from the program's own tables.
struct SeriesRowEdge {
    const char* limit;
    const char* size;
};

template <class Block>
void expectEveryRowEdge(const std::vector<SeriesRowEdge>& rows,
                        const std::optional<std::string>& beyondLast) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double limit = std::strtod(rows[i].limit, nullptr);
        SCOPED_TRACE(rows[i].limit);
        EXPECT_EQ(standardSize<Block>(TData::real(limit)), std::string(rows[i].size));
        const std::optional<std::string> next =
            i + 1 < rows.size() ? std::optional<std::string>(rows[i + 1].size) : beyondLast;
        EXPECT_EQ(standardSize<Block>(TData::real(std::nextafter(limit, 1e9))), next);
        if (i > 0) {
            const double previousLimit = std::strtod(rows[i - 1].limit, nullptr);
            EXPECT_EQ(standardSize<Block>(TData::real((previousLimit + limit) / 2)),
                      std::string(rows[i].size))
                << "inside the band";
        }
    }
}

TEST(StandardSeriesTest, SteelEveryRowAtItsEdge) {
    expectEveryRowEdge<SteelSeriesBlock>({{"16", "16"},   {"25", "25"},   {"32", "32"},     {"40", "40"},
                                          {"50", "50"},   {"80", "80"},   {"100", "100"},   {"125", "125"},
                                          {"150", "150"}, {"200", "200"}, {"250", "250"},   {"300", "300"},
                                          {"350", "350"}, {"414", "414"}, {"518", "518"},   {"616", "616"},
                                          {"704", "704"}, {"802", "802"}, {"1000", "1000"}, {"1200", "1200"}},
                                         std::nullopt);
}

TEST(StandardSeriesTest, PolyethyleneEveryRowAtItsEdge) {
    expectEveryRowEdge<PolyethyleneSeriesBlock>({{"74.999999", "63"},
                                                 {"89.999999", "75"},
                                                 {"109.999999", "90"},
                                                 {"124.999999", "110"},
                                                 {"139.999999", "125"},
                                                 {"159.999999", "140"},
                                                 {"179.999999", "160"},
                                                 {"199.999999", "180"},
                                                 {"224.999999", "200"},
                                                 {"249.999999", "225"},
                                                 {"279.999999", "250"},
                                                 {"314.999999", "280"},
                                                 {"1000", kOutOfSeriesWarningText}},
                                                std::nullopt);
}

TEST(StandardSeriesTest, AFailedDesignDiameterGetsNoAnswer) {
    for (const TData& diameter : {errorDatum(1), errorDatum(0), TData{}}) {
        EXPECT_EQ(standardSize<SteelSeriesBlock>(diameter), std::nullopt);
        EXPECT_EQ(standardSize<PolyethyleneSeriesBlock>(diameter), std::nullopt);
    }
}

} // namespace
} // namespace gasline
