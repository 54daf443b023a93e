// Quarter turns against remainders worked out with π to 150 digits.
#include "formula/angle_reduction.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace gasline {
namespace {

// reduceToQuarterTurns splits an angle into whole quarter turns, counted modulo 4, and a remainder
// near zero. For 0.8, just past π/4 ≈ 0.785, one turn leaves 0.8 − π/2 ≈ −0.7708. For −2.5 the
// nearest multiple is −π, two turns modulo 4, leaving 0.6416. Half pi as a double still leaves
// −6.1·10⁻¹⁷, the gap between that double and π/2.
TEST(AngleReduction, KeepsEveryDigitOfTheRemainder) {
    const struct {
        const char* name;
        double angle;
        int quarterTurns;
        long double remainder;
    } cases[] = {
        {"below a quarter of pi: as it is", -0.75, 0, -0.75L},
        {"just above a quarter of pi", 0.8, 1, -7.7079632679489657482240071e-1L},
        {"negative", -2.5, 2, 6.4159265358979323846264338e-1L},
        {"near half pi", 1.5707963, 1, -2.6794896585028636563091569e-8L},
        {"half pi as a double", 1.5707963267948966, 1, -6.1232339957367658861303297e-17L},
        {"pi as a double", 3.141592653589793, 2, -1.2246467991473531772260659e-16L},
        {"near pi", 3.14159, 2, -2.6535897933558443033308481e-6L},
        {"three halves of pi", 4.71238898038469, 3, -1.8369701987210297658390989e-16L},
        {"two pi", 6.283185307179586, 0, -2.4492935982947063544521319e-16L},
        {"355, near 113 pi", 355, 2, 3.0144353364053721297689416e-5L},
        {"103993, near 33102 pi", 103993, 0, -1.9129335779590421273318104e-5L},
        {"a million", 1e6, 0, -3.5756416708573504401533170e-1L},
        {"minus a million", -1e6, 0, 3.5756416708573504401533170e-1L},
        {"1e10", 1e10, 0, -5.0923107216573478282881546e-1L},
        {"1e15", 1e15, 1, 5.3890179027521597867205990e-1L},
        {"1e18", 1e18, 3, 1.1865018456643827571655610e-1L},
        {"2^62", 4611686018427387904.0, 2, 7.7949798821047134921940693e-1L},
        {"just below 2^63", 9.2e18, 0, 4.6326316729327348889978744e-1L},
    };
    // The remainder is one long double product away from exact.
    constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QuarterTurns reduced = reduceToQuarterTurns(c.angle);
        EXPECT_EQ(reduced.quarterTurns, c.quarterTurns);
        // The bound is relative, twice the long double epsilon of the expected remainder, so tiny
        // remainders near 10⁻¹⁶ must come out as exact as large ones; on failure the value
        // obtained is printed as a double.
        EXPECT_LE(std::fabs(reduced.remainder - c.remainder), 2 * kEpsilon * std::fabs(c.remainder))
            << static_cast<double>(reduced.remainder);
    }
}

TEST(AngleReduction, NotANumberStaysWhatItIs) {
    // For a NaN angle only the remainder is checked; the quarter-turn count is not asserted.
    EXPECT_TRUE(std::isnan(reduceToQuarterTurns(std::numeric_limits<long double>::quiet_NaN()).remainder));
}

} // namespace
} // namespace gasline
