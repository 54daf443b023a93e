#include "app/guide_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace gasline {

namespace {

// The same text as docs/guide/user-guide.md in the source tree, built into the program.
QString guideText() {
    QFile file(QStringLiteral(":/guide/user-guide.md"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

GuideWindow::GuideWindow(const QIcon& ownerIcon) : browser_(new QTextBrowser(this)) {
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(kTitle);
    setWindowIcon(ownerIcon);
    resize(760, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setAccessibleName(kTitle);
    // Links within the guide move inside it; a web address goes to the system's browser.
    browser_->setOpenExternalLinks(true);
    browser_->setMarkdown(guideText());
}

} // namespace gasline
