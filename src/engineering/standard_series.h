#pragma once

#include <span>
#include <string_view>

namespace gasline {

// One row of a standard diameter series: a design diameter not above `limit` takes `text`.
// `sizeMm` is the size the text names, 0 where the row answers with a warning instead.
struct SeriesRow {
    double limit; // mm
    std::string_view text;
    double sizeMm;
};

// Steel pipes take the smallest series size that is not below the design diameter.
std::span<const SeriesRow> steelSeries();

// Polyethylene pipes take the series size whose band (up to just below the next size)
// holds the design diameter; between the last band and 1000 mm the answer is a warning
// to check the input instead of a size.
std::span<const SeriesRow> polyethyleneSeries();
inline constexpr std::string_view kPolyethyleneOutOfSeriesWarning =
    "Ты че, ахринел? Посмотри правильность ввода исходных данных!!!";

// The first row, in the series' order, whose limit is not below the design diameter;
// nothing for a diameter beyond the last row or one that is not a number.
const SeriesRow* findSeriesRow(std::span<const SeriesRow> rows, double designDiameter);

} // namespace gasline
