#include "shared/fault.h"

namespace gasline {

std::string Fault::text() const {
    return line > 0 ? "строка " + std::to_string(line) + ": " + message : message;
}

std::string faultLines(const std::vector<Fault>& faults) {
    std::string lines;
    for (const Fault& fault : faults) {
        lines += fault.text();
        lines += '\n';
    }
    return lines;
}

std::string faultText(const std::vector<Fault>& faults) {
    std::string text = faultLines(faults);
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

Fault faultWithin(std::string_view name, const std::vector<Fault>& faults) {
    return Fault{.line = 0, .message = std::string(name) + ": " + faultText(faults)};
}

} // namespace gasline
