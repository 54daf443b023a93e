#include "engineering/steel_series_block.h"

#include <array>

namespace gasline {

namespace {

constexpr std::array<SeriesRow, 20> kSteelSeries{{
    {16, "16"},   {25, "25"},   {32, "32"},   {40, "40"},   {50, "50"},     {80, "80"},     {100, "100"},
    {125, "125"}, {150, "150"}, {200, "200"}, {250, "250"}, {300, "300"},   {350, "350"},   {414, "414"},
    {518, "518"}, {616, "616"}, {704, "704"}, {802, "802"}, {1000, "1000"}, {1200, "1200"},
}};

} // namespace

SteelSeriesBlock::SteelSeriesBlock(DataPoint designDiameter)
    : StandardSeriesBlock(kSteelSeries, std::move(designDiameter)) {}

} // namespace gasline
