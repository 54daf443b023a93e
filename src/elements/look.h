#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace gasline {

// The fonts and colours of the program's windows and controls.

inline const QColor kWhite(255, 255, 255);
inline const QColor kNavy(0, 0, 128);
inline const QColor kInputGreen(192, 220, 192);
inline const QColor kResultBlue(166, 202, 240);
inline const QColor kCream(255, 251, 240);

// The face the forms are laid out for.
QFont formFont(int pointSize = 8, int weight = QFont::Normal);

// Paints the widget's whole background in `colour`.
void fillBackground(QWidget& widget, const QColor& colour);

} // namespace gasline
