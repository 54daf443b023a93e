#pragma once

#include "batch/result_columns.h"
#include "engineering/section_calculation.h"

#include <optional>
#include <span>
#include <string>

namespace gasline::batch {

// The check of a section by the code of practice with its usual settings, in the texts the
// check window shows: on the size the page chose, or on the internal diameter the table gives.
class CheckCells {
public:
    static std::span<const ColumnSpec> columns();

    // One text per column of `columns()` into `cells`, or all of them empty when the page
    // found no size or the check cannot be made with these inputs. Returns why the check
    // cannot be made (in Russian), or the empty text.
    static std::string fill(const DiameterReadings& readings, const std::optional<double>& internalDiameter,
                            double standardDiameterMm, std::span<std::string> cells);
};

} // namespace gasline::batch
