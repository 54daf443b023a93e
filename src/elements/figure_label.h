#pragma once

#include <QLabel>

namespace gasline {

// A result shown under a caption: a figure, a line of text, a file's path. Assistive tools
// read a plain label as one text only: named by its caption, it hides what it shows; named by
// what it shows, no driver can find it. This label gives the caption as its accessible name
// and what it shows as its value and as its accessible text.
class FigureLabel : public QLabel {
    Q_OBJECT
public:
    FigureLabel(const QString& caption, QWidget* parent = nullptr);
};

} // namespace gasline
