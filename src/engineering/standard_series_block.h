#pragma once

#include "shared/datum.h"

#include <span>
#include <string_view>

namespace gasline {

// One row of a standard diameter series: a design diameter not above `limit` takes `text`.
struct SeriesRow {
    double limit; // mm
    std::string_view text;
};

// Brings a design diameter to a standard series: the rows are compared in their order and
// the first whose limit is not below the diameter is emitted as a String. A diameter
// beyond the last row, or one that is not a number (a failed design-diameter formula),
// gets no answer at all.
class StandardSeriesBlock {
public:
    StandardSeriesBlock(std::span<const SeriesRow> rows, DataPoint designDiameter);

    // Work 0: bring the design diameter to the series now. Returns whether a row answered.
    bool bringToSeries(const TData& datum);
    // Event 0: the chosen row's text.
    void onChosen(EventPoint handler) { chosen_ = std::move(handler); }

private:
    std::span<const SeriesRow> rows_;
    DataPoint designDiameter_;
    EventPoint chosen_;
};

} // namespace gasline
