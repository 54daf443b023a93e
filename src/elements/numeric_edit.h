#pragma once

#include "shared/datum.h"

#include <QLineEdit>

namespace gasline {

// A one-line field that only ever holds number text, complete or on its way:
// a change that makes a valid number delivers it as a Real; a change to an incomplete
// text ("", "-", "1.", "1e-") stays and delivers nothing; any other change is undone,
// bringing back the text and caret of the last change that made a valid number.
class NumericEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumericEdit(const QString& initialText, QWidget* parent = nullptr);

    // Real for a complete number, Null otherwise.
    TData value() const;
    // Writes the datum by the number-text rule, keeping the caret; counts as a change.
    void setFromDatum(const TData& datum);

signals:
    void valueChanged(const gasline::TData& value);

private:
    void onTextChanged();
    QString lastValidText_;
    int lastValidCaret_ = 0;
};

} // namespace gasline
