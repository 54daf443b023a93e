#pragma once

#include <QTextEdit>

#include "shared/datum.h"

namespace gasline {

// A read-only result field one line high: only its first line shows, older lines stay
// below out of sight. Colours are Windows colour values (0x00BBGGRR): 0 black, 255 red.
class RichTextField : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextField(QWidget* parent = nullptr);

    void clearText();
    // The whole content becomes the datum's text, in the default colour.
    void setDatumText(const TData& datum);
    // Inserts `text` at the very beginning, followed by a line break when the field
    // already holds text.
    void addOnTop(const QString& text, int colour);
    // The whole content, lines separated by "\n".
    QString content() const;
    // The first line and its colour, as the user sees them.
    QString firstLine() const;
    QColor firstLineColour() const;
};

} // namespace gasline
