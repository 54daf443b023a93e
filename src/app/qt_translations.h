#pragma once

#include <QCoreApplication>

namespace gasline {

// Qt's own dialog texts (the message boxes' button, for one) in Russian, as the rest
// of the program speaks it. Where the translations are not installed Qt keeps English.
void installQtTranslations(QCoreApplication& application);

} // namespace gasline
