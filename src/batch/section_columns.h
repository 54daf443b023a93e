#pragma once

#include "batch/result_columns.h"
#include "engineering/section_calculation.h"

namespace gasline::batch {

// The diameter page's results for each section, as its fields show them after a fresh start.
class SectionColumns : public ResultColumns {
public:
    std::span<const ColumnSpec> columns() const override;
    bool compute(const SectionRow& row, std::vector<std::string>& cells) override;

    // The page's inputs for a row: what the row leaves out keeps its start value.
    static SectionInput inputOf(const SectionRow& row);

private:
    SectionCalculator calculator_;
};

} // namespace gasline::batch
