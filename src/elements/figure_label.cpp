#include "elements/figure_label.h"

#include <QAccessibleWidget>

namespace gasline {

namespace {

// Presented as a read-only field, as a read-only line edit is: Windows UI Automation gives
// its value pattern to every control but static text, and a screen reader says "read only".
class AccessibleFigure : public QAccessibleWidget {
public:
    explicit AccessibleFigure(FigureLabel* label) : QAccessibleWidget(label, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return static_cast<const FigureLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleFigure(const QString& className, QObject* object) {
    if (className == QLatin1String(FigureLabel::staticMetaObject.className())) {
        return new AccessibleFigure(static_cast<FigureLabel*>(object));
    }
    return nullptr;
}

} // namespace

FigureLabel::FigureLabel(const QString& caption, QWidget* parent) : QLabel(parent) {
    // Qt asks the installed factories before its own; one factory serves every figure.
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(accessibleFigure), true);
    setAccessibleName(caption);
    // A figure can be copied into a letter or a spreadsheet.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

} // namespace gasline
