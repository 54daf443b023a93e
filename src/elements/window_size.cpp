#include "elements/window_size.h"

#include <QScreen>
#include <cstdio>
#include <string>

namespace gasline {

void restoreWindowSize(QWidget& window, const Preferences& preferences, const char* key, QSize defaultSize) {
    QSize size = defaultSize;
    const std::string remembered = preferences.read(key).value_or("");
    int width = 0;
    int height = 0;
    if (std::sscanf(remembered.c_str(), "%dx%d", &width, &height) == 2) {
        size = QSize(width, height);
    }
    if (const QScreen* display = window.screen()) {
        size = size.boundedTo(display->availableGeometry().size());
    }
    window.resize(size.expandedTo(window.minimumSizeHint()));
}

void rememberWindowSize(const QWidget& window, Preferences& preferences, const char* key) {
    preferences.write(key, std::to_string(window.width()) + "x" + std::to_string(window.height()));
}

} // namespace gasline
