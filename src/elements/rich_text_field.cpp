#include "elements/rich_text_field.h"

#include "elements/look.h"
#include "elements/text.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace gasline {

RichTextField::RichTextField(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::NoWrap);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // The field is one text line high; the default margin would push that line half out.
    document()->setDocumentMargin(2);
    QPalette colours = palette();
    // The strip below the first line is the field's own background, not the text's.
    colours.setColor(QPalette::Base, kResultBlue);
    colours.setColor(QPalette::Window, kResultBlue);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
}

void RichTextField::clearText() {
    clear();
    showFirstLineOnly();
}

void RichTextField::setDatumText(const TData& datum) {
    // Plain text takes the format at the caret, which may be the colour of a line added on top.
    setCurrentCharFormat(QTextCharFormat());
    setPlainText(datumToQString(datum));
    showFirstLineOnly();
}

void RichTextField::addOnTop(const QString& text, const QColor& colour) {
    const bool holdsText = !document()->isEmpty();
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    format.setFontUnderline(false);
    QTextCursor atStart(document());
    atStart.movePosition(QTextCursor::Start);
    atStart.insertText(holdsText ? text + QLatin1Char('\n') : text, format);
    showFirstLineOnly();
}

QString RichTextField::content() const {
    return toPlainText();
}

QString RichTextField::firstLine() const {
    return document()->firstBlock().text();
}

QColor RichTextField::firstLineColour() const {
    const QTextBlock first = document()->firstBlock();
    const QTextBlock::iterator fragments = first.begin();
    if (fragments.atEnd()) {
        return palette().color(QPalette::Text);
    }
    const QTextCharFormat format = fragments.fragment().charFormat();
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color()
                                                            : palette().color(QPalette::Text);
}

void RichTextField::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    showFirstLineOnly();
}

void RichTextField::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        showFirstLineOnly();
    }
}

void RichTextField::showFirstLineOnly() {
    const QRectF firstLine = document()->documentLayout()->blockBoundingRect(document()->firstBlock());
    const int shownHeight = static_cast<int>(std::ceil(firstLine.bottom()));
    setViewportMargins(0, 0, 0, std::max(0, contentsRect().height() - shownHeight));
    // The widget's own caret would drag the view down to where it was left.
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

} // namespace gasline
