#pragma once

// The check's figures as the window and the calculation note write them.

#include "engineering/code_check.h"

#include <string>
#include <vector>

namespace gasline {

// A number with a fixed count of decimals, "." as separator, whatever the locale.
std::string fixedText(double value, int decimals);
// A number with up to 15 significant digits and no trailing zeros.
std::string plainText(double value);
std::string regimeName(FlowRegime regime);
std::string materialName(int material);
std::string pageName(CheckedPage page);
// The category as the page's list names it (index 0–3).
std::string categoryName(int category);
// Which section is checked, in one line.
std::string sectionLine(const CodeCheckInput& input);

// One plain-language line for each way the page's quick method differs from the code's on
// this section, where it changes the answer.
std::vector<std::string> describeDifferences(const CodeCheckInput& input, const CodeCheckSettings& settings,
                                             const CodeCheckResult& result);

} // namespace gasline
