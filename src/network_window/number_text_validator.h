#pragma once

#include <QValidator>

namespace gasline::network {

// Number text as a table's cell is read (tables::readNearestNumber): "." or "," as the decimal mark,
// an exponent, nothing at all; text on its way to a number ("-", "1,", "2e-") is let through
// while typed. The sections table's cells and the settings' fields take the same numbers, so
// that «0,68» is 0.68 wherever the engineer types it.
class NumberTextValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace gasline::network
