#pragma once

// What the window's editable tables have in common, whatever their rows are: each change of
// the rows is one step of the window's undo stack (a cell, a paste, an insertion, a deletion
// of rows), a pasted block is taken whole or not at all, and the cells tell their editors
// what they take.

#include "shared/fault.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QUndoCommand>
#include <QUndoStack>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace gasline::network {

// A cell of a pasted block that is not a number, in the table's own terms.
struct PasteFault {
    int row = 0;    // 1-based, as the table numbers its rows
    QString column; // its caption
    QString message;
};

// A table the engineer edits, as its editor sees it.
class EditableRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a cell's editor offers, asked of the model for the cell.
    enum CellRole {
        ChoicesRole = Qt::UserRole + 1, // QStringList: the words a list offers; empty: no list
        TypedWordsRole, // QStringList: the words that may be typed into the list; empty: picked only
        NumericRole,    // bool: the cell takes a number
    };

    EditableRowsModel(QUndoStack& undoStack, QObject* parent)
        : QAbstractTableModel(parent), undo_(undoStack) {}

    QUndoStack& undoStack() { return undo_; }

    virtual void insertBlankRows(int row, int count) = 0;
    virtual void removeRowList(QList<int> rows) = 0;
    // Writes `block` (rows of cells) from the input cell (row, column) on, adding rows as
    // needed, as one step; cells right of the inputs are passed over. A cell that is not a
    // number where one belongs refuses the whole block, and nothing changes.
    virtual std::optional<PasteFault> paste(int row, int column, const QList<QStringList>& block) = 0;
    // The results shown go: they belong to the rows they were computed on.
    virtual void clearResults() = 0;

signals:
    // The rows changed: an edit, its undo or its redo.
    void rowsEdited();

protected:
    QUndoStack& undo_;
};

// The rows of a table of `Row`s: its input columns first, then any of results, which derived
// tables show. A table may show some of its rows only (a node's consumers): a step undone
// shows that part again first, so that the engineer sees what changes.
template <typename Row> class RowsTableModel : public EditableRowsModel {
public:
    using EditableRowsModel::EditableRowsModel;

    // The rows shown.
    const std::vector<Row>& rows() const { return rows_; }

    // Every row at once, as one step (a table imported).
    void replaceAllRows(std::vector<Row> rows, const QString& step) {
        undo_.push(new Edit(*this, step, 0, rows_, std::move(rows)));
    }
    void insertBlankRows(int row, int count) override {
        row = std::clamp(row, 0, rowCount());
        undo_.push(new Edit(*this, QStringLiteral("Вставка строк"), row, {},
                            std::vector<Row>(static_cast<std::size_t>(count), blankRow())));
    }
    void removeRowList(QList<int> rows) override {
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        rows.removeIf([this](int row) { return row < 0 || row >= rowCount(); });
        if (rows.isEmpty()) {
            return;
        }
        // Runs of adjacent rows from the bottom up, so that the rows above keep their numbers.
        undo_.beginMacro(QStringLiteral("Удаление строк"));
        for (qsizetype end = rows.size(); end > 0;) {
            qsizetype begin = end - 1;
            while (begin > 0 && rows[begin - 1] == rows[begin] - 1) {
                --begin;
            }
            const auto first = rows_.begin() + rows[begin];
            undo_.push(
                new Edit(*this, QString(), rows[begin], std::vector<Row>(first, first + (end - begin)), {}));
            end = begin;
        }
        undo_.endMacro();
    }
    std::optional<PasteFault> paste(int row, int column, const QList<QStringList>& block) override {
        if (block.isEmpty() || row < 0 || column < 0 || column >= inputColumnCount()) {
            return std::nullopt;
        }
        std::vector<Row> after;
        for (qsizetype r = 0; r < block.size(); ++r) {
            const std::size_t target = static_cast<std::size_t>(row + r);
            Row& edited = after.emplace_back(target < rows_.size() ? rows_[target] : blankRow());
            for (qsizetype c = 0; c < block[r].size(); ++c) {
                const int at = column + static_cast<int>(c);
                if (at >= inputColumnCount()) {
                    break;
                }
                if (const Checked<Done> set = setCell(edited, at, block[r][c].toStdString()); !set.ok()) {
                    return PasteFault{row + static_cast<int>(r) + 1,
                                      headerData(at, Qt::Horizontal, Qt::DisplayRole).toString(),
                                      QString::fromStdString(faultText(set.faults()))};
                }
            }
        }
        const auto first = rows_.begin() + std::min<std::ptrdiff_t>(row, rowCount());
        const auto last = rows_.begin() + std::min<std::ptrdiff_t>(row + block.size(), rowCount());
        undo_.push(new Edit(*this, QStringLiteral("Вставка из буфера обмена"), row,
                            std::vector<Row>(first, last), std::move(after)));
        return std::nullopt;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) {
            return {};
        }
        const int column = index.column();
        if (column >= inputColumnCount()) {
            return resultData(index.row(), column, role);
        }
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return cellText(rows_[static_cast<std::size_t>(index.row())], column);
        case ChoicesRole:
            return choices(column);
        case TypedWordsRole:
            return typedWords(column);
        case NumericRole:
            return isNumeric(column);
        default:
            return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) {
            return Qt::NoItemFlags;
        }
        const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        return index.column() < inputColumnCount() ? shown | Qt::ItemIsEditable : shown;
    }
    // A number cell takes only a number ("." or "," as the decimal mark) or nothing; a cell of
    // words, only one of its words.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !index.isValid() || index.column() >= inputColumnCount()) {
            return false;
        }
        const auto row = static_cast<std::size_t>(index.row());
        Row edited = rows_[row];
        if (!setCell(edited, index.column(), value.toString().toStdString()).ok()) {
            return false;
        }
        if (cellText(edited, index.column()) == cellText(rows_[row], index.column())) {
            return true; // nothing to undo
        }
        undo_.push(new Edit(*this, QStringLiteral("Изменение ячейки"), index.row(), {rows_[row]},
                            {std::move(edited)}));
        return true;
    }

protected:
    // Rows of their own, with no history to undo into.
    void resetRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        undo_.clear();
    }

    virtual int inputColumnCount() const = 0;
    // An input cell as the window shows it and its editor starts from.
    virtual QString cellText(const Row& row, int column) const = 0;
    // Reads an input cell's text into `row`, or why it cannot be that cell's.
    virtual Checked<Done> setCell(Row& row, int column, const std::string& text) const = 0;
    virtual QStringList choices(int) const { return {}; }
    virtual QStringList typedWords(int) const { return {}; }
    virtual bool isNumeric(int) const { return false; }
    virtual QVariant resultData(int, int, int) const { return {}; }
    virtual Row blankRow() const { return Row{}; }
    // The part of the rows shown (empty: all of them), and showing a part again.
    virtual std::string part() const { return {}; }
    virtual void showPart(const std::string&) {}
    // The rows shown changed; `rowsEdited` follows.
    virtual void rowsReplaced() {}

    std::vector<Row> rows_;

private:
    // One step: rows [first, first + before.size()) of a part become `after`, and back.
    class Edit : public QUndoCommand {
    public:
        Edit(RowsTableModel& model, const QString& text, int first, std::vector<Row> before,
             std::vector<Row> after)
            : QUndoCommand(text), model_(model), part_(model.part()), first_(first),
              before_(std::move(before)), after_(std::move(after)) {}

        void redo() override { replace(before_, after_); }
        void undo() override { replace(after_, before_); }

    private:
        void replace(const std::vector<Row>& from, const std::vector<Row>& to) {
            model_.showPart(part_);
            model_.replaceRows(first_, static_cast<int>(from.size()), to);
        }

        RowsTableModel& model_;
        std::string part_;
        int first_;
        std::vector<Row> before_;
        std::vector<Row> after_;
    };

    // Rows [first, first + count) become `rows`.
    void replaceRows(int first, int count, const std::vector<Row>& rows) {
        clearResults();
        const int added = static_cast<int>(rows.size());
        const int kept = std::min(count, added);
        std::copy_n(rows.begin(), kept, rows_.begin() + first);
        if (kept > 0) {
            emit dataChanged(index(first, 0), index(first + kept - 1, inputColumnCount() - 1));
        }
        if (count > kept) {
            beginRemoveRows({}, first + kept, first + count - 1);
            rows_.erase(rows_.begin() + first + kept, rows_.begin() + first + count);
            endRemoveRows();
        } else if (added > kept) {
            beginInsertRows({}, first + kept, first + added - 1);
            rows_.insert(rows_.begin() + first + kept, rows.begin() + kept, rows.end());
            endInsertRows();
        }
        rowsReplaced();
        emit rowsEdited();
    }
};

} // namespace gasline::network
