#pragma once

#include "engineering/pipe_kind.h"

#include <optional>

namespace gasline {

// One pipeline section as the diameter page's inputs hold it (the category as the index of the
// page's list, 0..3, and -1 for none chosen; no material for none chosen): the one type the
// page's calculation, the check and the batch tool's rows share.
struct SectionInput {
    int category = -1;
    std::optional<PipeKind> material{};
    double flow = 1144;                    // nm3/h
    double density = 0.72;                 // kg/m3
    double length = 41;                    // m
    std::optional<double> allowableLoss{}; // empty: the category's start value (180/120/60 daPa, 0.18 MPa)
    double pressure = 0.325;               // MPa, average absolute
};

// The allowable loss as typed: given, or the start value of the section's category (180
// daPa without one).
double allowableLossOf(const SectionInput& input);

} // namespace gasline
