// The numbers the pages show and the text the report is made of: rounding to the pages'
// steps and writing the rounded value, and the replacement of placeholders in the report's
// lines. Results keep the rules' own promises and agree with plain reference versions.
//
// Input: the first eight bytes are a double (any bit pattern) that is rounded and written,
// the ninth byte picks the step; the rest is split at zero bytes into a text, a search text
// and a replacement, which go through the placeholder replacement and the report's lists.
#include "formula/number_text.h"
#include "report/replace_text.h"
#include "report/text_list.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace gasline;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The steps the pages round to, and two more that put the quotient at its limits.
constexpr double kSteps[] = {0.01, 0.000001, 1.0, 1e-300};

void checkRounding(double value, double step) {
    const double rounded = roundToStep(value, step);
    if (std::isnan(value)) {
        check(std::isnan(rounded));
        return;
    }
    // A finite value stays finite, an infinite one stays as it is.
    check(std::isfinite(rounded) == std::isfinite(value));
    if (!std::isfinite(value)) {
        check(rounded == value);
        return;
    }
    // Within half a step, and a little more for the rounding of step times quotient.
    check(std::fabs(rounded - value) <= step / 2 + std::fabs(value) * 1e-15);
    const std::string text = realToText(rounded);
    check(!text.empty() && text.find('e') == std::string::npos && text.find("INF") == std::string::npos &&
          text.find("NAN") == std::string::npos);
    // Fifteen digits of a value next to the largest double round beyond it, and the text
    // then reads back as infinite; below 1e308 it reads back closely.
    if (std::fabs(rounded) > 1e-290 && std::fabs(rounded) < 1e308) {
        check(std::fabs(textToReal(text) - rounded) <= std::fabs(rounded) * 1e-12);
    }
}

// Left to right, going on after each inserted replacement.
std::string referenceReplace(std::string_view text, std::string_view search, std::string_view replacement) {
    if (search.empty()) {
        return std::string(text);
    }
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text.substr(pos, search.size()) == search) {
            out += replacement;
            pos += search.size();
        } else {
            out += text[pos];
            ++pos;
        }
    }
    return out;
}

void checkReplacement(std::string_view text, std::string_view search, std::string_view replacement) {
    check(replaceAll(text, search, replacement) == referenceReplace(text, search, replacement));

    // The working text of the report goes through its list: what was split at the CRs and
    // joined again splits into the same lines.
    TextList list;
    list.setText(text);
    const std::string joined = list.text();
    TextList again;
    again.setText(joined);
    check(again.lines() == list.lines());
    check(joined.empty() || (joined.size() >= 2 && joined.compare(joined.size() - 2, 2, "\r\n") == 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) {
        return 0;
    }
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    checkRounding(value, kSteps[data[8] % std::size(kSteps)]);

    std::string_view rest(reinterpret_cast<const char*>(data) + 9, size - 9);
    std::string_view parts[3];
    for (std::string_view& part : parts) {
        const std::size_t zero = rest.find('\0');
        part = rest.substr(0, zero);
        rest = zero == std::string_view::npos ? std::string_view{} : rest.substr(zero + 1);
    }
    checkReplacement(parts[0], parts[1], parts[2]);
    return 0;
}
