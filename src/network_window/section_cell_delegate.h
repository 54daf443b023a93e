#pragma once

#include "network_window/number_text_validator.h"

#include <QStyledItemDelegate>

namespace gasline::network {

// A number as above or one of `words` (in any case of letters), and text on its way to either:
// the allowance takes a percentage or one of its named cases.
class NumberOrWordValidator : public NumberTextValidator {
    Q_OBJECT
public:
    NumberOrWordValidator(QStringList words, QObject* parent);
    State validate(QString& input, int& position) const override;

private:
    QStringList words_;
};

// Editors of the sections table: number cells refuse what is not a number as it is typed; a
// column of words offers its words in a list, which the allowance also lets one type a
// number into.
class SectionCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};

} // namespace gasline::network
