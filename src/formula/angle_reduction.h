#pragma once

namespace gasline {

// An angle as whole quarter turns and what is left of it:
// angle = quarterTurns·π/2 + remainder, with |remainder| ≤ π/4 and quarterTurns in 0..3.
struct QuarterTurns {
    int quarterTurns;
    long double remainder;
};

// Reduces |angle| < 2^63 with 256 bits of 2/π, so that the remainder keeps the digits of
// long double even for an angle a hair away from a multiple of π/2. The x87 unit's own
// reduction, which some C libraries use for their sine, cosine and tangent, carries only
// 66 bits of π: there sin(π) has 12 correct bits and sin(1e18) 4 correct digits.
QuarterTurns reduceToQuarterTurns(long double angle);

} // namespace gasline
