#pragma once

#include "batch/section_row.h"
#include "tables/row_writer.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasline::batch {

// A column the tool computes for each section: its name in the header and what its cells hold.
struct ComputedColumn {
    std::string_view name;
    tables::CellKind kind;
};

// The name of the column that says why a section has no results.
inline constexpr std::string_view kErrorColumn = "error";

// The columns computed for each section. Among them is one named `kErrorColumn`; a section
// that cannot be read gets its reason there and every other computed cell empty.
class ResultColumns {
public:
    virtual ~ResultColumns() = default;
    // A view into the object, so not to be taken from a temporary.
    virtual std::span<const ComputedColumn> columns() const& = 0;
    std::span<const ComputedColumn> columns() const&& = delete;
    // One text per column into `cells` (already sized to the columns). Returns false when
    // some step of the section failed, which the error column then names.
    virtual bool compute(const SectionRow& row, std::vector<std::string>& cells) = 0;
};

} // namespace gasline::batch
