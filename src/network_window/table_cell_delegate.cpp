#include "network_window/table_cell_delegate.h"

#include "network_window/rows_table_model.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <utility>

namespace gasline::network {
namespace {

// A cell's list, which knows whether a pick came from its dropped-down list.
class CellList : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        droppedDown_ = true;
        QComboBox::showPopup();
    }
    // Whether the list was dropped down since the last pick; the pick is taken.
    bool takeDroppedDownPick() { return std::exchange(droppedDown_, false); }

private:
    bool droppedDown_ = false;
};

} // namespace

CellWordValidator::CellWordValidator(QStringList words, QObject* parent)
    : QValidator(parent), words_(std::move(words)) {}

QValidator::State CellWordValidator::validate(QString& input, int&) const {
    const QString typed = input.trimmed();
    State found = Invalid;
    for (const QString& word : words_) {
        if (word.compare(typed, Qt::CaseInsensitive) == 0) {
            return Acceptable;
        }
        if (word.startsWith(typed, Qt::CaseInsensitive)) {
            found = Intermediate;
        }
    }
    return found;
}

QValidator::State NumberOrWordValidator::validate(QString& input, int& position) const {
    if (const State number = NumberTextValidator().validate(input, position); number != Invalid) {
        return number;
    }
    return CellWordValidator::validate(input, position);
}

QWidget* TableCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    const QStringList choices = index.data(EditableRowsModel::ChoicesRole).toStringList();
    const bool numeric = index.data(EditableRowsModel::NumericRole).toBool();
    if (!choices.isEmpty()) {
        auto* list = new CellList(parent);
        const QString caption = index.model()->headerData(index.column(), Qt::Horizontal).toString();
        list->setAccessibleName(caption);
        const QStringList words = index.data(EditableRowsModel::TypedWordsRole).toStringList();
        list->setEditable(!words.isEmpty());
        if (list->isEditable()) {
            if (numeric) {
                // An allowance of the section's own is a number, none is the settings' one.
                list->addItem(QString());
                list->setValidator(new NumberOrWordValidator(words, list));
            } else {
                list->setValidator(new CellWordValidator(words, list));
            }
            list->setInsertPolicy(QComboBox::NoInsert);
        }
        list->addItems(choices);
        // A word picked from the dropped-down list is the cell's at once; one gone to with the
        // arrow keys is the cell's on Return, as a typed one is.
        auto* self = const_cast<TableCellDelegate*>(this);
        connect(list, &QComboBox::activated, self, [self, list] {
            if (list->takeDroppedDownPick()) {
                emit self->commitData(list);
                emit self->closeEditor(list);
            }
        });
        return list;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr && numeric) {
        line->setValidator(new NumberTextValidator(line));
    }
    return editor;
}

void TableCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    QStyledItemDelegate::setEditorData(editor, index);
    // What is typed replaces the cell, as in a number cell, rather than running on after it.
    if (auto* list = qobject_cast<QComboBox*>(editor); list != nullptr && list->lineEdit() != nullptr) {
        list->lineEdit()->selectAll();
    }
}

} // namespace gasline::network
