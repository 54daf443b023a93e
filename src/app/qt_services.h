#pragma once

#include "elements/qt_platform.h"
#include "shared/named_values.h"
#include "shared/services.h"

namespace gasline {

// The real services of one run of the program, over Qt.
struct QtServices {
    NamedValueTable values;
    QtMessageBoxes boxes;
    QtTimerFactory timers;
    QtShell shell;
    QtClock clock;
    QtFileDialogs fileDialogs;
    QtPreferences preferences;
    QtQuestions questions;
    Services services{values, boxes, timers, shell, clock, fileDialogs, preferences, questions};
};

} // namespace gasline
