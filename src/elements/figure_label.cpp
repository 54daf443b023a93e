#include "elements/figure_label.h"

#include <QAccessibleWidget>
#include <QScrollArea>

namespace gasline {

namespace {

// Presented as a read-only field, as a read-only line edit is: Windows UI Automation gives
// its value pattern to every control but static text, and a screen reader says "read only".
// The figure is also its text: Linux screen readers (AT-SPI) read a field's text interface,
// not its value, and would otherwise hear the caption alone.
class AccessibleFigure : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleFigure(FigureLabel* label) : QAccessibleWidget(label, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return label()->text();
        }
        return QAccessibleWidget::text(t);
    }

    // The one selection a label has: the part the engineer picked to copy.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && label()->hasSelectedText()) {
            *startOffset = label()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            label()->setSelection(0, 0);
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0 && startOffset >= 0 && endOffset >= startOffset) {
            label()->setSelection(startOffset, endOffset - startOffset);
        }
    }

    // A label has no caret of its own: the reading starts at the end of what is selected.
    int cursorPosition() const override {
        int start = 0;
        int end = 0;
        selection(0, &start, &end);
        return end;
    }
    void setCursorPosition(int position) override { label()->setSelection(position, 0); }

    QString text(int startOffset, int endOffset) const override {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(label()->text().size()); }

    // The label lays its lines out privately: where a character stands is not known, and an
    // empty rectangle and -1 are how the interface says so.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    // A label shows its text whole: what may need scrolling is the area the label sits in.
    void scrollToSubstring(int, int) override {
        for (QWidget* outer = label()->parentWidget(); outer != nullptr; outer = outer->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(outer)) {
                area->ensureWidgetVisible(label());
                return;
            }
        }
    }
    // Plain text in the label's one font: no runs of attributes.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    FigureLabel* label() const { return static_cast<FigureLabel*>(widget()); }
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
