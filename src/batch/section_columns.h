#pragma once

#include "batch/check_cells.h"
#include "batch/result_columns.h"
#include "engineering/section_calculation.h"

#include <vector>

namespace gasline::batch {

// The diameter page's results for each section, as its fields show them after a fresh start;
// with the check, the check's figures of the same section after them.
class SectionColumns : public ResultColumns {
public:
    explicit SectionColumns(bool withCheck = false);
    explicit SectionColumns(CheckOptions check);

    std::span<const ComputedColumn> columns() const& override;
    std::span<const ComputedColumn> columns() const&& = delete;
    bool compute(const SectionRow& row, std::vector<std::string>& cells) override;

private:
    SectionCalculator calculator_;
    CheckOptions check_;
    std::vector<ComputedColumn> columns_;
};

} // namespace gasline::batch
