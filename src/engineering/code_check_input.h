#pragma once

#include "engineering/code_check.h"
#include "engineering/section_calculation.h"

namespace gasline {

// The diameter page's inputs as the check reads them, with the size the page computed with;
// a field without a complete number reads 0, which the check names instead of computing with it.
CodeCheckInput checkInputOf(const DiameterReadings& readings, CheckedPage page, double diameter);

} // namespace gasline
