/*
 * Shows a check's figure lines as label and value rows of a form, each value a FigureLabel named
 * by its label; each showFigures first clears every earlier row.
 */
#include "check/check_figures_group.h"

#include "elements/figure_label.h"

#include <QFormLayout>

namespace gasline {

CheckFiguresGroup::CheckFiguresGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("Результаты проверки"), parent), form_(new QFormLayout(this)) {
    setAccessibleName(title());
}

void CheckFiguresGroup::showFigures(const std::vector<FigureLine>& lines) {
    clearFigures();
    for (const FigureLine& line : lines) {
        const QString label = QString::fromStdString(line.label);
        auto* value = new FigureLabel(label, this);
        value->setText(QString::fromStdString(line.value));
        form_->addRow(label, value);
    }
}

void CheckFiguresGroup::clearFigures() {
    // Row 0 is removed until none is left, since each removal moves the rest up;
    // QFormLayout::removeRow also deletes the row's widgets.
    while (form_->rowCount() > 0) {
        form_->removeRow(0);
    }
}

} // namespace gasline
