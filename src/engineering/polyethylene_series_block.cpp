#include "engineering/polyethylene_series_block.h"

#include <array>

namespace gasline {

namespace {

// Each limit is the next larger size less 0.000001, as the nearest double to that decimal.
constexpr std::array<SeriesRow, 13> kPolyethyleneSeries{{
    {74.999999, "63"},
    {89.999999, "75"},
    {109.999999, "90"},
    {124.999999, "110"},
    {139.999999, "125"},
    {159.999999, "140"},
    {179.999999, "160"},
    {199.999999, "180"},
    {224.999999, "200"},
    {249.999999, "225"},
    {279.999999, "250"},
    {314.999999, "280"},
    {1000, PolyethyleneSeriesBlock::kOutOfSeriesWarning},
}};

} // namespace

PolyethyleneSeriesBlock::PolyethyleneSeriesBlock(DataPoint designDiameter)
    : StandardSeriesBlock(kPolyethyleneSeries, std::move(designDiameter)) {}

} // namespace gasline
