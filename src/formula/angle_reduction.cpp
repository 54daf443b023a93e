#include "formula/angle_reduction.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace gasline {
namespace {

using Word = std::uint64_t;

// The first 256 bits of 2/π after the binary point, lowest word first.
constexpr std::array<Word, 4> kTwoOverPi = {0xFE5163ABDEBBC561, 0xDB6295993C439041, 0xFC2757D1F534DDC0,
                                            0xA2F9836E4E441529};
constexpr long double kHalfPi = 1.570796326794896619231321691639751442L;
constexpr long double kQuarterPi = kHalfPi / 2;

// a·b as a high and a low word, without a 128-bit type.
std::array<Word, 2> multiply(Word a, Word b) {
    const Word aLow = a & 0xFFFFFFFF, aHigh = a >> 32;
    const Word bLow = b & 0xFFFFFFFF, bHigh = b >> 32;
    const Word low = aLow * bLow;
    const Word middle1 = aHigh * bLow;
    const Word middle2 = aLow * bHigh;
    const Word middle = (low >> 32) + (middle1 & 0xFFFFFFFF) + (middle2 & 0xFFFFFFFF);
    return {(low & 0xFFFFFFFF) | (middle << 32),
            aHigh * bHigh + (middle1 >> 32) + (middle2 >> 32) + (middle >> 32)};
}

// The 64 bits of a 320-bit number (lowest word first) from bit `from` upwards.
Word bitsFrom(const std::array<Word, 5>& number, int from) {
    const int word = from / 64;
    const int shift = from % 64;
    if (word >= 5) {
        return 0; // above the top: an angle below 1 has no whole part
    }
    Word bits = number[word] >> shift;
    if (shift != 0 && word + 1 < 5) {
        bits |= number[word + 1] << (64 - shift);
    }
    return bits;
}

} // namespace

QuarterTurns reduceToQuarterTurns(long double angle) {
    const long double magnitude = std::fabs(angle);
    if (!(magnitude > kQuarterPi)) {
        return {0, angle};
    }
    // magnitude = mantissa·2^(exponent − 64), with exponent in 0..63 below 2^63.
    int exponent = 0;
    const auto mantissa = static_cast<Word>(std::ldexp(std::frexp(magnitude, &exponent), 64));

    // magnitude·2/π = product·2^(exponent − 320): its binary point is at bit 320 − exponent.
    std::array<Word, 5> product{};
    for (std::size_t i = 0; i < kTwoOverPi.size(); ++i) {
        const auto [low, high] = multiply(mantissa, kTwoOverPi[i]);
        product[i] += low;
        const Word carry = product[i] < low ? 1 : 0;
        product[i + 1] += high + carry;
    }
    const int point = 320 - exponent;
    int turns = static_cast<int>(bitsFrom(product, point) & 3);
    Word high = bitsFrom(product, point - 64);
    Word low = bitsFrom(product, point - 128);
    // The fraction high·2^−64 + low·2^−128 from −1/2 to 1/2: the nearest quarter turn.
    long double sign = 1.0L;
    if ((high >> 63) != 0) {
        turns += 1;
        sign = -1.0L;
        low = ~low + 1;
        high = ~high + (low == 0 ? 1 : 0);
    }
    const long double fraction = sign * (std::ldexp(static_cast<long double>(high), -64) +
                                         std::ldexp(static_cast<long double>(low), -128));
    const long double remainder = fraction * kHalfPi;
    if (angle < 0) {
        return {(4 - turns % 4) % 4, -remainder};
    }
    return {turns % 4, remainder};
}

} // namespace gasline
