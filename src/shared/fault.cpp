#include "shared/fault.h"

namespace gasline {

std::string Fault::text() const {
    return line > 0 ? "строка " + std::to_string(line) + ": " + message : message;
}

std::string faultText(const std::vector<Fault>& faults) {
    std::string text;
    for (const Fault& fault : faults) {
        if (&fault != &faults.front()) {
            text += '\n';
        }
        text += fault.text();
    }
    return text;
}

Fault faultWithin(std::string_view name, const std::vector<Fault>& faults) {
    return Fault{.line = 0, .message = std::string(name) + ": " + faultText(faults)};
}

} // namespace gasline
