#include "report/replace_text.h"
#include "report/report_block.h"

#include <cstdio>
#include <string>
#include <utility>

namespace gasline {

namespace {

std::string twoDigitsAtLeast(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

std::string formatDate(std::string format, const LocalDateTime& time) {
    const std::pair<char, int> fields[] = {
        {'Y', time.year}, {'M', time.month},  {'W', time.dayOfWeek}, {'D', time.day},
        {'h', time.hour}, {'m', time.minute}, {'s', time.second},
    };
    std::string result = std::move(format);
    for (const auto& [letter, value] : fields) {
        result = replaceAll(result, std::string(1, letter), twoDigitsAtLeast(value));
    }
    return result;
}

} // namespace gasline
