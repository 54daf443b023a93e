#pragma once

#include "shared/datum.h"

#include <QTextEdit>

namespace gasline {

// A read-only result field one line high: only its first line shows, older lines stay
// below out of sight.
class RichTextField : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextField(QWidget* parent = nullptr);

    void clearText();
    // The whole content becomes the datum's text, in the default colour.
    void setDatumText(const TData& datum);
    // Inserts `text` at the very beginning, followed by a line break when the field
    // already holds text.
    void addOnTop(const QString& text, const QColor& colour);
    // The whole content, lines separated by "\n".
    QString content() const;
    // The first line and its colour, as the user sees them.
    QString firstLine() const;
    QColor firstLineColour() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lines below the first are cut off by a bottom margin, and the view kept at the top.
    void showFirstLineOnly();
};

} // namespace gasline
