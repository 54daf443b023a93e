#pragma once

#include "shared/named_values.h"
#include "shared/platform.h"

namespace gasline {

// What every container of the program is given when it is built.
struct Services {
    NamedValueTable& values;
    MessageBoxes& boxes;
    TimerFactory& timers;
    Shell& shell;
    Clock& clock;
    FileDialogs& fileDialogs;
    Preferences& preferences;
    Questions& questions;
};

} // namespace gasline
