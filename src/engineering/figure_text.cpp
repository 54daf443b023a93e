#include "engineering/figure_text.h"

#include "formula/number_text.h"

#include <array>
#include <charconv>

namespace gasline {

std::string fixedText(double value, int decimals) {
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed, decimals);
    if (ec != std::errc{}) {
        return realToText(value);
    }
    return std::string(buffer.data(), end);
}

std::string plainText(double value) {
    return realToText(value);
}

std::string significantText(double value, int digits) {
    std::array<char, 64> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::general, digits);
    return ec == std::errc{} ? std::string(buffer.data(), end) : plainText(value);
}

} // namespace gasline
