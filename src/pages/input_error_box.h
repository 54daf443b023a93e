#pragma once

#include "shared/platform.h"

#include <string>

namespace gasline {

// The box that asks the user to check the input after a failed formula. The diameter page
// and its results group show the same text under different titles, so the user can tell
// which of them complained; the velocity page uses the page title throughout.
class InputErrorBox {
public:
    static constexpr const char* kText = "Проверьте правильность исходных данных!";
    static constexpr const char* kPageTitle = "ОШИБКА!";
    static constexpr const char* kResultsTitle = "ОШИБКА!!!";

    InputErrorBox(MessageBoxes& boxes, std::string title) : boxes_(boxes), title_(std::move(title)) {}
    void show() const { boxes_.show(kText, title_); }

private:
    MessageBoxes& boxes_;
    std::string title_;
};

} // namespace gasline
