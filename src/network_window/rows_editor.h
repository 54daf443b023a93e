#pragma once

#include "shared/platform.h"

#include <QWidget>

class QAction;
class QTableView;

namespace gasline::network {

class SectionsTableModel;

// The table of sections with what edits it: buttons and keys to add, insert and delete rows,
// and the clipboard as tab-separated text (a spreadsheet's block) in and out.
class SectionsEditor : public QWidget {
    Q_OBJECT
public:
    SectionsEditor(SectionsTableModel& model, MessageBoxes& boxes, QWidget* parent = nullptr);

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
    QAction* editAction(const QString& caption, const QList<QKeySequence>& keys,
                        void (SectionsEditor::*act)());

    SectionsTableModel& model_;
    MessageBoxes& boxes_;
    QTableView* view_;
    QList<QAction*> actions_;
};

} // namespace gasline::network
