#pragma once

#include "elements/look.h"

#include <QRect>
#include <QString>
#include <string_view>

class QGroupBox;
class QLabel;
class QWidget;

namespace gasline {

class FlatButton;
class Shell;

// Placement and wiring shared by the containers of both pages.

enum class CaptionSize {
    FitText,      // grows or shrinks to its text from the given top-left corner
    Fixed,        // keeps the given size, one line
    FixedWrapped, // keeps the given size and wraps its words
};

// A white-backed black caption label at `geometry` in `parent`.
QLabel* addCaption(QWidget* parent, const QString& text, const QRect& geometry, CaptionSize size);

// A white group box whose caption is navy; the controls inside set their own colours.
void styleGroupBox(QGroupBox* box, const QRect& geometry);

// Puts a control at its place with its hint, background and the accessible name that its
// caption gives it, so a screen reader names the field the way the eye does.
void placeControl(QWidget* control, const QRect& geometry, const QString& accessibleName,
                  const QColor& background, const char* hint = nullptr);

// The "Велумар" button of a page, which opens the developers' web site through `shell`.
FlatButton* addSiteButton(QWidget* page, Shell& shell);

// Links the widgets' keyboard focus in the given order.
void chainFocus(const QList<QWidget*>& widgets);

// A text of the engineering tables (UTF-8) as the widgets take it.
QString tableText(std::string_view text);

// A result above its limit is shown red, any other black.
QColor resultColour(bool overLimit);

} // namespace gasline
