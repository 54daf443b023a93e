#pragma once

#include "shared/platform.h"

namespace gasline {

// Every formula of the velocity page that fails, whatever the reason, asks the user the
// same thing: to look at the input data again.
inline void showCheckInputMessage(MessageBoxes& boxes) {
    boxes.show("Проверьте правильность исходных данных!", "ОШИБКА!");
}

} // namespace gasline
