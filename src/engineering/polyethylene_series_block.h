#pragma once

#include "engineering/standard_series_block.h"

namespace gasline {

// Polyethylene pipes take the series size whose band (up to just below the next size)
// holds the design diameter; between the last band and 1000 mm the answer is a warning
// to check the input instead of a size.
class PolyethyleneSeriesBlock : public StandardSeriesBlock {
public:
    explicit PolyethyleneSeriesBlock(DataPoint designDiameter);

    static constexpr std::string_view kOutOfSeriesWarning =
        "Ты че, ахринел? Посмотри правильность ввода исходных данных!!!";
};

} // namespace gasline
