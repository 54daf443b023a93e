#include "network_window/rows_editor.h"

#include "elements/text.h"
#include "network_window/rows_table_model.h"
#include "network_window/table_cell_delegate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace gasline::network {
namespace {

// A spreadsheet's block: lines of tab-separated cells, the last line break optional.
QList<QStringList> cellsOfBlock(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    QList<QStringList> rows;
    if (text.isEmpty()) {
        return rows;
    }
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        rows << line.split(QLatin1Char('\t'));
    }
    return rows;
}

} // namespace

RowsEditor::RowsEditor(EditableRowsModel& model, const QString& caption, const RowCaptions& rows,
                       MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent), model_(model), boxes_(boxes), view_(new QTableView(this)) {
    view_->setAccessibleName(caption);
    view_->setModel(&model_);
    view_->setItemDelegate(new TableCellDelegate(view_));
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    view_->horizontalHeader()->setDefaultSectionSize(110);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 8);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](QAction* action) {
        auto* pressed = new QPushButton(action->text(), this);
        pressed->setAccessibleName(action->text());
        pressed->setToolTip(action->toolTip());
        connect(pressed, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(pressed);
    };
    button(editAction(rows.add, {}, &RowsEditor::addRow));
    button(editAction(rows.insert, {QKeySequence(Qt::Key_Insert)}, &RowsEditor::insertRow));
    button(editAction(rows.remove, {QKeySequence(Qt::Key_Delete)}, &RowsEditor::removeSelectedRows));
    editAction(QStringLiteral("Копировать"), QKeySequence::keyBindings(QKeySequence::Copy),
               &RowsEditor::copySelection);
    editAction(QStringLiteral("Вставить из буфера обмена"), QKeySequence::keyBindings(QKeySequence::Paste),
               &RowsEditor::paste);
    buttons->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(buttons);
    column->addWidget(view_, 1);
}

QAction* RowsEditor::editAction(const QString& caption, const QList<QKeySequence>& keys,
                                void (RowsEditor::*act)()) {
    auto* action = new QAction(caption, view_);
    action->setShortcuts(keys);
    // The keys act on the table only: Delete in a field of the settings deletes a letter.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    if (!keys.isEmpty()) {
        action->setToolTip(caption + QStringLiteral(" (") + keys.first().toString(QKeySequence::NativeText) +
                           QStringLiteral(")"));
    }
    view_->addAction(action);
    connect(action, &QAction::triggered, this, act);
    actions_ << action;
    return action;
}

void RowsEditor::addRow() {
    model_.insertBlankRows(model_.rowCount(), 1);
    selectRow(model_.rowCount() - 1);
}

void RowsEditor::insertRow() {
    const int row = view_->currentIndex().isValid() ? view_->currentIndex().row() : 0;
    model_.insertBlankRows(row, 1);
    selectRow(row);
}

void RowsEditor::removeSelectedRows() {
    QList<int> rows;
    for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) {
        rows << index.row();
    }
    if (rows.isEmpty() && view_->currentIndex().isValid()) {
        rows << view_->currentIndex().row();
    }
    model_.removeRowList(rows);
}

void RowsEditor::copySelection() {
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        return;
    }
    std::set<int> rows;
    std::set<int> columns;
    for (const QModelIndex& index : selected) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
    // The block from the first selected row and column to the last, as a spreadsheet copies it.
    QString text;
    for (int row = *rows.begin(); row <= *rows.rbegin(); ++row) {
        QStringList cells;
        for (int column = *columns.begin(); column <= *columns.rbegin(); ++column) {
            const QModelIndex index = model_.index(row, column);
            cells << (view_->selectionModel()->isSelected(index) ? index.data().toString() : QString());
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    QApplication::clipboard()->setText(text);
}

void RowsEditor::paste() {
    const QList<QStringList> block = cellsOfBlock(QApplication::clipboard()->text());
    const QModelIndex at = view_->currentIndex();
    const int row = at.isValid() ? at.row() : model_.rowCount();
    const int column = at.isValid() ? at.column() : 0;
    if (const std::optional<PasteFault> fault = model_.paste(row, column, block)) {
        boxes_.show(
            toUtf8(QStringLiteral("Вставка отменена, таблица не изменена.\nСтрока %1, столбец «%2»: %3")
                       .arg(fault->row)
                       .arg(fault->column, fault->message)),
            "Вставка из буфера обмена");
    }
}

void RowsEditor::selectRow(int row) {
    if (row < 0 || row >= model_.rowCount()) {
        return;
    }
    view_->setCurrentIndex(model_.index(row, 0));
    view_->selectRow(row);
    view_->scrollTo(model_.index(row, 0));
}

} // namespace gasline::network
