#include "engineering/standard_series.h"
#include "formula/number_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace gasline {
namespace {

const std::string kWarning(kPolyethyleneOutOfSeriesWarning);

// The series' answer for one design diameter, or nothing. The size a row names and its text
// must agree, and only the warning row names no size.
std::optional<std::string> standardSize(std::span<const SeriesRow> series, double designDiameter) {
    const SeriesRow* row = findSeriesRow(series, designDiameter);
    if (!row) {
        return std::nullopt;
    }
    if (row->text == kPolyethyleneOutOfSeriesWarning) {
        EXPECT_EQ(row->sizeMm, 0);
    } else {
        EXPECT_EQ(row->text, realToText(row->sizeMm));
    }
    return std::string(row->text);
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
        EXPECT_EQ(standardSize(steelSeries(), c.diameter), c.size);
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
        EXPECT_EQ(standardSize(polyethyleneSeries(), c.diameter), c.size);
    }
}

TEST(StandardSeriesTest, ADiameterThatIsNotANumberGetsNoAnswer) {
    EXPECT_EQ(standardSize(steelSeries(), std::nan("")), std::nullopt);
    EXPECT_EQ(standardSize(polyethyleneSeries(), std::nan("")), std::nullopt);
}

// Every row's limit answers with that row, and the next double above it with the next row
// (or with nothing past the last one).
struct BoundaryCase {
    double limit;
    const char* atLimit;
    const char* aboveLimit; // nullptr: beyond the series
};

void expectBoundaries(std::span<const SeriesRow> series, std::span<const BoundaryCase> cases) {
    ASSERT_EQ(series.size(), cases.size());
    for (const BoundaryCase& c : cases) {
        SCOPED_TRACE(c.limit);
        EXPECT_EQ(standardSize(series, c.limit), std::string(c.atLimit));
        const std::optional<std::string> above = standardSize(series, std::nextafter(c.limit, 1e9));
        EXPECT_EQ(above, c.aboveLimit ? std::optional<std::string>(c.aboveLimit) : std::nullopt);
    }
}

TEST(StandardSeriesTest, SteelRowBoundaries) {
    const BoundaryCase cases[] = {
        {16, "16", "25"},    {25, "25", "32"},     {32, "32", "40"},       {40, "40", "50"},
        {50, "50", "80"},    {80, "80", "100"},    {100, "100", "125"},    {125, "125", "150"},
        {150, "150", "200"}, {200, "200", "250"},  {250, "250", "300"},    {300, "300", "350"},
        {350, "350", "414"}, {414, "414", "518"},  {518, "518", "616"},    {616, "616", "704"},
        {704, "704", "802"}, {802, "802", "1000"}, {1000, "1000", "1200"}, {1200, "1200", nullptr},
    };
    expectBoundaries(steelSeries(), cases);
}

TEST(StandardSeriesTest, PolyethyleneRowBoundaries) {
    const char* warning = kPolyethyleneOutOfSeriesWarning.data();
    const BoundaryCase cases[] = {
        {74.999999, "63", "75"},    {89.999999, "75", "90"},    {109.999999, "90", "110"},
        {124.999999, "110", "125"}, {139.999999, "125", "140"}, {159.999999, "140", "160"},
        {179.999999, "160", "180"}, {199.999999, "180", "200"}, {224.999999, "200", "225"},
        {249.999999, "225", "250"}, {279.999999, "250", "280"}, {314.999999, "280", warning},
        {1000, warning, nullptr},
    };
    expectBoundaries(polyethyleneSeries(), cases);
}

} // namespace
} // namespace gasline
