#pragma once

#include "elements/field_hint.h"
#include "shared/datum.h"

#include <QLineEdit>

namespace gasline {

// A one-line field that only ever holds number text, complete or on its way:
// a change that makes a valid number delivers it as a Real; a change to an incomplete
// text ("", "-", "1.", "1e-") stays and delivers nothing; any other change is undone,
// bringing back the text and caret of the last change that made a valid number. A refused
// comma says at the field that the decimal separator is the point, until the next accepted
// change.
class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    static inline const QString kDecimalPointHint = QStringLiteral("Десятичный разделитель — точка: 0.73");

    explicit NumericEdit(const QString& initialText, QWidget* parent = nullptr);

    // Real for a complete number, Null otherwise.
    TData value() const;
    // Writes the datum by the number-text rule, keeping the caret; counts as a change.
    void setFromDatum(const TData& datum);

    // The hint shown after a refused comma, or null while none has been shown.
    FieldHint* hint() const { return hint_; }

signals:
    void valueChanged(const gasline::TData& value);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onTextChanged();
    void hideHint();
    FieldHint* hint_ = nullptr;
    QString lastValidText_;
    int lastValidCaret_ = 0;
};

} // namespace gasline
