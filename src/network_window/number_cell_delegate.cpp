#include "network_window/number_cell_delegate.h"

#include "network_window/section_columns.h"
#include "tables/number_cells.h"

#include <QLineEdit>

namespace gasline::network {

QValidator::State CellNumberValidator::validate(QString& input, int&) const {
    const std::string text = input.toStdString();
    if (input.trimmed().isEmpty() || tables::readNumber(text)) {
        return Acceptable;
    }
    // A number text cut short: one more digit would make it one ("-", "1,", "2e-"); a number
    // beyond the range of a double may still be corrected.
    return tables::isNumberText(text + "0") || tables::isNumberText(text) ? Intermediate : Invalid;
}

QWidget* NumberCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr && isNumericInput(index.column())) {
        line->setValidator(new CellNumberValidator(line));
    }
    return editor;
}

} // namespace gasline::network
