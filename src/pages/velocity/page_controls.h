#pragma once

#include "shared/datum.h"

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QString>

namespace gasline {

// Set-up shared by the containers of the velocity page.

inline const QColor kInputFieldColour{192, 220, 192};

enum class CaptionSize {
    FitText,      // grows or shrinks to its text from the given top-left corner
    Fixed,        // keeps the given size, one line
    FixedWrapped, // keeps the given size and wraps its words
};

// A white-backed caption label at `geometry` in `parent`.
QLabel* addCaption(QWidget* parent, const QString& objectName, const QString& text, const QRect& geometry,
                   CaptionSize size);

// Paints the widget's whole background in `colour`.
void fillBackground(QWidget& widget, const QColor& colour);

// Links the widgets' keyboard focus in the given order.
void chainFocus(const QList<QWidget*>& widgets);

// A data point that always answers the same text, as a value store holding it does.
DataPoint constantText(const std::string& text);

} // namespace gasline
