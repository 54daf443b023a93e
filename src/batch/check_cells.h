#pragma once

#include "batch/result_columns.h"
#include "engineering/catalogue.h"
#include "engineering/check_sizes.h"
#include "engineering/section_calculation.h"
#include "shared/fault.h"

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace gasline::batch {

// The choices of --sizes (each a catalogue material of `catalogue`, or a catalogue file whose
// rows all count) as the sizes of each material, or why they cannot be.
Checked<CheckSizes> checkSizesOf(const std::vector<std::string>& choices, const Catalogue& catalogue);

// What the tool's --check asks for.
struct CheckOptions {
    bool enabled = false;
    CheckSizes sizes;
};

// The check of a section by the code of practice with its usual settings, in the texts the
// check window shows: on the size the page chose, or on the internal diameter the table gives,
// with the allowance the table gives (10 % when it gives none).
class CheckCells {
public:
    static std::span<const ComputedColumn> columns();

    // One text per column of `columns()` into `cells`, or all of them empty when the page
    // found no size or the check cannot be made with these inputs. Returns why the check
    // cannot be made (in Russian), or the empty text.
    static std::string fill(const DiameterReadings& readings, const SectionRow& row,
                            double standardDiameterMm, const CheckSizes& sizes, std::span<std::string> cells);
};

} // namespace gasline::batch
