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

} // namespace gasline
