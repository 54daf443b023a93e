#pragma once

#include "formula/math_parse.h"
#include "shared/datum.h"
#include "shared/platform.h"

namespace gasline {

// The Reynolds number of the flow in a pipe of the standard diameter. The diameter is
// taken over before each computation, so the number always belongs to the diameter that
// the results group holds at that moment.
class FlowRegimeBlock {
public:
    struct Inputs {
        DataPoint flow;             // parent data 0
        DataPoint standardDiameter; // parent data 1
    };

    FlowRegimeBlock(Inputs inputs, MessageBoxes& boxes);

    // Work 0: compute the Reynolds number.
    void computeReynoldsNumber(const TData& datum);
    // Work 1: take over the standard diameter.
    void takeOverStandardDiameter(const TData& datum);
    // Data 0: the standard diameter, read through at the time of reading.
    TData standardDiameter() const { return inputs_.standardDiameter(TData{}); }

    // Event 0, then event 1: the Reynolds number rounded to 0.01.
    void onReynoldsNumber(EventPoint handler) { reynoldsNumber_ = std::move(handler); }
    void onReynoldsNumberForResults(EventPoint handler) { reynoldsNumberForResults_ = std::move(handler); }
    // Event 2: the Reynolds formula failed; carries its error code.
    void onFailed(EventPoint handler) { failed_ = std::move(handler); }

private:
    void onComputed(const TData& reynolds);

    Inputs inputs_;
    TData diameterCopy_;
    MathParse reynoldsFormula_;
    EventPoint reynoldsNumber_;
    EventPoint reynoldsNumberForResults_;
    EventPoint failed_;
};

} // namespace gasline
