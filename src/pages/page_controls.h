#pragma once

#include "shared/datum.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

namespace gasline {

// Look, placement and wiring shared by the containers of both pages.

inline const QColor kWhite(255, 255, 255);
inline const QColor kNavy(0, 0, 128);
inline const QColor kInputGreen(192, 220, 192);
inline const QColor kResultBlue(166, 202, 240);
inline const QColor kCream(255, 251, 240);

QFont pageFont(int pointSize = 8);

enum class CaptionSize {
    FitText,      // grows or shrinks to its text from the given top-left corner
    Fixed,        // keeps the given size, one line
    FixedWrapped, // keeps the given size and wraps its words
};

// A white-backed black caption label at `geometry` in `parent`.
QLabel* addCaption(QWidget* parent, const QString& text, const QRect& geometry, CaptionSize size);

// Paints the widget's whole background in `colour`.
void fillBackground(QWidget& widget, const QColor& colour);

// A white group box whose caption is navy; the controls inside set their own colours.
void styleGroupBox(QGroupBox* box, const QRect& geometry);

// Puts a control at its place with its hint, background and the accessible name that its
// caption gives it, so a screen reader names the field the way the eye does.
void placeControl(QWidget* control, const QRect& geometry, const QString& accessibleName,
                  const QColor& background, const char* hint = nullptr);

// Links the widgets' keyboard focus in the given order.
void chainFocus(const QList<QWidget*>& widgets);

// A data point that always answers the same text, as a value store holding it does.
DataPoint constantText(const std::string& text);

} // namespace gasline
