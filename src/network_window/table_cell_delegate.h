#pragma once

#include "network_window/number_text_validator.h"

#include <QStyledItemDelegate>

namespace gasline::network {

// One of `words` (in any case of letters), and text on its way to one: a consumer's kind by
// its key or its caption.
class CellWordValidator : public QValidator {
    Q_OBJECT
public:
    CellWordValidator(QStringList words, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    QStringList words_;
};

// A number (NumberTextValidator) or one of the words, and text on its way to either: the allowance takes a
// percentage or one of its named cases.
class NumberOrWordValidator : public CellWordValidator {
    Q_OBJECT
public:
    using CellWordValidator::CellWordValidator;
    State validate(QString& input, int& position) const override;
};

// Editors of the window's tables, as the cells' model says (EditableRowsModel's roles): number
// cells refuse what is not a number as it is typed; a column of words offers its words in a
// list, into which the words, or a number, may be typed where the column takes them.
class TableCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};

} // namespace gasline::network
