#pragma once

#include "shared/platform.h"

#include <QWidget>

class QAction;
class QTableView;

namespace gasline::network {

class EditableRowsModel;

// What the buttons of a table's rows say: each table names its own rows.
struct RowCaptions {
    QString add;    // a row at the end
    QString insert; // a row before the current one
    QString remove; // the selected rows
};

// A table of the window with what edits it: buttons and keys to add, insert and delete rows,
// and the clipboard as tab-separated text (a spreadsheet's block) in and out.
class RowsEditor : public QWidget {
    Q_OBJECT
public:
    // `caption` names the table for assistive tools.
    RowsEditor(EditableRowsModel& model, const QString& caption, const RowCaptions& rows, MessageBoxes& boxes,
               QWidget* parent = nullptr);

    QTableView* view() const { return view_; }
    // For the window's menu, in the order they are listed.
    QList<QAction*> editActions() const { return actions_; }

    void addRow();
    void insertRow();
    void removeSelectedRows();
    void copySelection();
    void paste();
    // Brings a row into view and selects it.
    void selectRow(int row);

private:
    QAction* editAction(const QString& caption, const QList<QKeySequence>& keys, void (RowsEditor::*act)());

    EditableRowsModel& model_;
    MessageBoxes& boxes_;
    QTableView* view_;
    QList<QAction*> actions_;
};

} // namespace gasline::network
