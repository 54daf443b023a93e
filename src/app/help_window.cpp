#include "app/help_window.h"

#include "app/form_geometry.h"
#include "elements/look.h"
#include "elements/text_resource.h"
#include "formula/number_text.h"

#include <QVBoxLayout>

namespace gasline {

namespace {

const QString kCaption = QStringLiteral("Помощь");

} // namespace

HelpWindow::HelpWindow(const QIcon& ownerIcon) : text_(new QPlainTextEdit(this)) {
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(kCaption);
    setWindowIcon(ownerIcon);
    setFont(formFont());
    placeSizeableForm(*this, {35, 105}, {643, 496});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);

    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setAccessibleName(kCaption);
    QPalette colours = text_->palette();
    colours.setColor(QPalette::Base, kCream);
    colours.setColor(QPalette::Text, kNavy);
    // The selection stays visible when the text area loses the focus.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    }
    text_->setPalette(colours);
    text_->setPlainText(
        loadTextResource(QStringLiteral("STR3")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void HelpWindow::showHelp(const TData& datum) {
    const bool isNumber = datum.kind() == DataKind::Integer || datum.kind() == DataKind::Real;
    if (isNumber && datumToReal(datum) == 0.0) {
        hide();
        return;
    }
    // A minimised window would only be shown minimised again, and nothing would seem to happen.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    text_->setFocus();
}

} // namespace gasline
