#pragma once

#include <QWidget>

class QTextBrowser;

namespace gasline {

// "Руководство пользователя": the user's guide in Russian that ships with the program,
// in a window of its own beside the main window. Closing it only hides it.
class GuideWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Руководство пользователя");

    explicit GuideWindow(const QIcon& ownerIcon);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace gasline
