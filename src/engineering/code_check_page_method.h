#pragma once

// The page's quick method on the checked section, evaluated from the very formula texts
// the pages compute with, so that the calculation note can set both methods side by side.

#include "engineering/code_check.h"

#include <optional>

namespace gasline {

// Empty figures where a formula fails on the section's numbers.
PageMethodFigures pageMethodFigures(const CodeCheckInput& input);

} // namespace gasline
