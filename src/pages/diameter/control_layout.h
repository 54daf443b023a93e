#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

namespace gasline {

// Look and placement shared by the controls of the diameter page.

inline const QColor kWhite(255, 255, 255);
inline const QColor kNavy(0, 0, 128);
inline const QColor kInputGreen(192, 220, 192);
inline const QColor kResultBlue(166, 202, 240);

QFont pageFont(int pointSize = 8);

struct CaptionSpec {
    const char* text;
    QRect geometry;
    bool wraps = false;
    int pointSize = 8;
};

// A white-backed black caption label.
QLabel* addCaption(QWidget* parent, const CaptionSpec& spec);

// A white group box whose caption is navy; the controls inside set their own colours.
void styleGroupBox(QGroupBox* box, const QRect& geometry);

// Puts a control at its place with its hint, background and the accessible name that its
// caption gives it, so a screen reader names the field the way the eye does.
void placeControl(QWidget* control, const QRect& geometry, const QString& accessibleName,
                  const QColor& background, const char* hint = nullptr);

} // namespace gasline
