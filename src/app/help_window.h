#pragma once

#include "shared/datum.h"

#include <QPlainTextEdit>
#include <QWidget>

namespace gasline {

// "Помощь": the built-in help text in a separate window. Closing it only hides it, so
// showing it again presents the same window with the same scroll position.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QIcon& ownerIcon);

    // Shows the window; a number 0 would hide it. The menu sends the empty datum.
    void showHelp(const TData& datum);

private:
    QPlainTextEdit* text_;
};

} // namespace gasline
