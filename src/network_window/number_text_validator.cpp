#include "network_window/number_text_validator.h"

#include "tables/number_cells.h"

#include <string>

namespace gasline::network {

QValidator::State NumberTextValidator::validate(QString& input, int&) const {
    const std::string text = input.toStdString();
    if (input.trimmed().isEmpty() || tables::readNearestNumber(text)) {
        return Acceptable;
    }
    // A number text cut short: one more digit would make it one ("-", "1,", "2e-"); a number
    // beyond the range of a double may still be corrected.
    return tables::isNumberText(text + "0") || tables::isNumberText(text) ? Intermediate : Invalid;
}

} // namespace gasline::network
