#include "engineering/standard_series.h"

#include <array>

namespace gasline {

namespace {

constexpr std::array<SeriesRow, 20> kSteelSeries{{
    {16, "16", 16},    {25, "25", 25},    {32, "32", 32},    {40, "40", 40},       {50, "50", 50},
    {80, "80", 80},    {100, "100", 100}, {125, "125", 125}, {150, "150", 150},    {200, "200", 200},
    {250, "250", 250}, {300, "300", 300}, {350, "350", 350}, {414, "414", 414},    {518, "518", 518},
    {616, "616", 616}, {704, "704", 704}, {802, "802", 802}, {1000, "1000", 1000}, {1200, "1200", 1200},
}};

// Each limit is the next larger size less 0.000001, as the nearest double to that decimal.
constexpr std::array<SeriesRow, 13> kPolyethyleneSeries{{
    {74.999999, "63", 63},
    {89.999999, "75", 75},
    {109.999999, "90", 90},
    {124.999999, "110", 110},
    {139.999999, "125", 125},
    {159.999999, "140", 140},
    {179.999999, "160", 160},
    {199.999999, "180", 180},
    {224.999999, "200", 200},
    {249.999999, "225", 225},
    {279.999999, "250", 250},
    {314.999999, "280", 280},
    {1000, kPolyethyleneOutOfSeriesWarning, 0},
}};

} // namespace

std::span<const SeriesRow> steelSeries() {
    return kSteelSeries;
}

std::span<const SeriesRow> polyethyleneSeries() {
    return kPolyethyleneSeries;
}

const SeriesRow* findSeriesRow(std::span<const SeriesRow> rows, double designDiameter) {
    for (const SeriesRow& row : rows) {
        if (designDiameter <= row.limit) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace gasline
