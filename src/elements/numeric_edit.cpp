#include "elements/numeric_edit.h"

#include "elements/text.h"
#include "formula/number_text.h"

#include <QSignalBlocker>
#include <algorithm>

namespace gasline {

NumericEdit::NumericEdit(const QString& initialText, QWidget* parent) : QLineEdit(initialText, parent) {
    if (classifyFieldText(toUtf8(initialText)) == FieldText::Valid) {
        lastValidText_ = initialText;
        lastValidCaret_ = cursorPosition();
    }
    connect(this, &QLineEdit::textChanged, this, &NumericEdit::onTextChanged);
}

TData NumericEdit::value() const {
    const std::string current = toUtf8(text());
    if (classifyFieldText(current) != FieldText::Valid) {
        return TData::null();
    }
    return TData::real(textToReal(current));
}

void NumericEdit::setFromDatum(const TData& datum) {
    const int caret = cursorPosition();
    {
        // The change is handled once below, after the caret is back; a text equal to the
        // present one must count as a change too, which textChanged would not report.
        const QSignalBlocker handledBelow(this);
        setText(datumToQString(datum));
        setCursorPosition(std::min<int>(caret, static_cast<int>(text().size())));
    }
    onTextChanged();
}

void NumericEdit::onTextChanged() {
    const std::string current = toUtf8(text());
    const FieldText kind = classifyFieldText(current);
    if (kind != FieldText::Invalid) {
        hideHint();
    }
    switch (kind) {
    case FieldText::Valid:
        lastValidText_ = text();
        lastValidCaret_ = cursorPosition();
        emit valueChanged(TData::real(textToReal(current)));
        break;
    case FieldText::Incomplete:
        break;
    case FieldText::Invalid: {
        // A comma typed as the decimal separator would otherwise vanish without a word and
        // leave "073" where the user meant 0.73.
        const bool commaRefused = text().contains(QLatin1Char(','));
        {
            // Undoing is not a change of its own: the restored number was delivered already.
            const QSignalBlocker undoQuietly(this);
            setText(lastValidText_);
            setCursorPosition(lastValidCaret_);
        }
        if (commaRefused) {
            if (hint_ == nullptr) {
                hint_ = new FieldHint(*this);
            }
            hint_->showText(kDecimalPointHint);
        }
        break;
    }
    }
}

void NumericEdit::hideHint() {
    if (hint_ != nullptr) {
        hint_->hide();
    }
}

void NumericEdit::focusOutEvent(QFocusEvent* event) {
    hideHint();
    QLineEdit::focusOutEvent(event);
}

void NumericEdit::hideEvent(QHideEvent* event) {
    hideHint();
    QLineEdit::hideEvent(event);
}

} // namespace gasline
