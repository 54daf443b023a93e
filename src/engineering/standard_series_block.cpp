#include "engineering/standard_series_block.h"

namespace gasline {

StandardSeriesBlock::StandardSeriesBlock(std::span<const SeriesRow> rows, DataPoint designDiameter)
    : rows_(rows), designDiameter_(std::move(designDiameter)) {}

bool StandardSeriesBlock::bringToSeries(const TData&) {
    for (const SeriesRow& row : rows_) {
        // Read afresh for every row, as a linked data point would be.
        const TData diameter = designDiameter_(TData{});
        if (diameter.kind() == DataKind::Real && diameter.realValue() <= row.limit) {
            if (chosen_) {
                chosen_(TData::string(std::string(row.text)));
            }
            return true;
        }
    }
    return false;
}

} // namespace gasline
