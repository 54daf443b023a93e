#pragma once

#include "engineering/standard_series_block.h"

namespace gasline {

// Steel pipes take the smallest series size that is not below the design diameter.
class SteelSeriesBlock : public StandardSeriesBlock {
public:
    explicit SteelSeriesBlock(DataPoint designDiameter);
};

} // namespace gasline
