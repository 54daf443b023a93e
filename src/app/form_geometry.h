#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

namespace gasline {

// A sizeable form with caption is laid out by its outer rectangle, frame included, while
// its controls are placed in client coordinates. Qt sizes the client area, so the frame
// that such a form has on the desktop its layout was made for is taken off the size.
void placeSizeableForm(QWidget& form, QPoint outerTopLeft, QSize outerSize);

} // namespace gasline
