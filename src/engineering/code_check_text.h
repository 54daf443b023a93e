#pragma once

// The check's figures as the window and the calculation note write them.

#include "engineering/code_check.h"
#include "engineering/figure_text.h"

#include <string>
#include <vector>

namespace gasline {

std::string regimeName(FlowRegime regime);
std::string materialName(std::optional<PipeKind> material);
std::string pageName(CheckedPage page);
// The category as the page's list names it (index 0–3).
std::string categoryName(int category);
// Which section is checked, in one line.
std::string sectionLine(const CodeCheckInput& input);

// One plain-language line for each way the page's quick method differs from the code's on
// this section, where it changes the answer.
std::vector<std::string> describeDifferences(const CodeCheckInput& input, const CodeCheckSettings& settings,
                                             const CodeCheckResult& result);

// The window's whole check of a section: its figures, the whole table of sizes, and the
// lines on the page's method.
CodeCheckResult checkSection(const CodeCheckInput& input, const CodeCheckSettings& settings);

} // namespace gasline
