#pragma once

#include "network/network.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QUndoStack>
#include <optional>
#include <vector>

namespace gasline::network {

// A cell of a pasted block that is not a number, in the table's own terms.
struct PasteFault {
    int row = 0;    // 1-based, as the table numbers its rows
    QString column; // its caption
    QString message;
};

// The network's sections as the table shows them, with the results of the last calculation
// beside them. Every change of the sections goes through the undo stack as one step (a
// cell, a paste, an insertion, a deletion of rows) and clears the results, which belong to
// the sections they were computed on.
class SectionsTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SectionsTableModel(QObject* parent = nullptr);

    QUndoStack& undoStack() { return undoStack_; }
    const std::vector<NetworkSection>& sections() const { return sections_; }
    // A table of its own: another project, no history to undo into.
    void resetSections(std::vector<NetworkSection> sections);

    // The per-section results of a calculation of exactly these sections. `result` is the
    // caller's and is only read, a row at a time as the view asks for it, so that a network
    // of a million sections holds no text per cell; it must stay until `clearResults`.
    void showResults(const NetworkResult& result, const NetworkSettings& settings);
    void clearResults();
    // Result captions carry the pressure class's units.
    void setPressureClass(NetworkPressure pressureClass);

    // Every row at once, as one step (a table imported).
    void replaceAllSections(std::vector<NetworkSection> sections, const QString& step);
    void insertSections(int row, int count);
    void removeSections(QList<int> rows);
    // Writes `block` (rows of cells) from the input cell (row, column) on, adding rows as
    // needed, as one step; cells right of the inputs are passed over. A cell that is not a
    // number where one belongs refuses the whole block, and nothing changes.
    std::optional<PasteFault> paste(int row, int column, const QList<QStringList>& block);

    // The colour behind a section's state.
    static QColor statusColour(SectionStatus status);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A number cell takes only a number ("." or "," as the decimal mark) or nothing; a cell of
    // words, only one of its words (the allowance: a number or one of its named cases).
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // The sections changed: an edit, its undo or its redo.
    void sectionsEdited();

private:
    friend class SectionsEdit;
    // Rows [first, first + count) become `rows`.
    void replaceRows(int first, int count, const std::vector<NetworkSection>& rows);

    std::vector<NetworkSection> sections_;
    const NetworkResult* result_ = nullptr; // null: no results shown
    NetworkSettings resultSettings_;        // what `result_` was computed with
    NetworkPressure pressureClass_ = NetworkPressure::Low;
    QUndoStack undoStack_;
};

} // namespace gasline::network
