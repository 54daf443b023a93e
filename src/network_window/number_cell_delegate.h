#pragma once

#include <QStyledItemDelegate>
#include <QValidator>

namespace gasline::network {

// Number text as a table's cell is read: "." or "," as the decimal mark, an exponent, nothing
// at all; text on its way to a number ("-", "1,", "2e-") is let through while typed.
class CellNumberValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

// Editors of the sections table: number cells refuse what is not a number as it is typed.
class NumberCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

} // namespace gasline::network
