#pragma once

// The colours the network's scheme and its pressure profile share, so that a failing section
// looks the same in both.

#include "elements/look.h"

#include <QColor>

namespace gasline {

inline const QColor kSectionColour = kNavy;
// Failing sections are also dashed and their status is written out: never colour alone.
inline const QColor kFailingColour(204, 0, 0);
inline const QColor kAllowableColour(230, 120, 0);
inline const QColor kSelectionColour(255, 210, 0);

} // namespace gasline
