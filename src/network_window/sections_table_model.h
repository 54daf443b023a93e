#pragma once

#include "network/network.h"
#include "network_window/rows_table_model.h"

#include <QColor>
#include <vector>

namespace gasline::network {

// The network's sections as the table shows them, with the results of the last calculation
// beside them.
class SectionsTableModel : public RowsTableModel<NetworkSection> {
public:
    SectionsTableModel(QUndoStack& undoStack, QObject* parent);

    const std::vector<NetworkSection>& sections() const { return rows_; }
    // A table of its own: another project, no history to undo into.
    void resetSections(std::vector<NetworkSection> sections);

    // The per-section results of a calculation of exactly these sections. `result` is the
    // caller's and is only read, a row at a time as the view asks for it, so that a network
    // of a million sections holds no text per cell; it must stay until `clearResults`.
    void showResults(const NetworkResult& result, const NetworkSettings& settings);
    void clearResults() override;
    // Result captions carry the pressure class's units.
    void setPressureClass(NetworkPressure pressureClass);

    // The colour behind a section's state.
    static QColor statusColour(SectionStatus status);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

protected:
    int inputColumnCount() const override;
    QString cellText(const NetworkSection& section, int column) const override;
    // A cell of words takes only one of its words (the allowance: a number or one of its
    // named cases).
    Checked<Done> setCell(NetworkSection& section, int column, const std::string& text) const override;
    QStringList choices(int column) const override;
    QStringList typedWords(int column) const override;
    bool isNumeric(int column) const override;
    QVariant resultData(int row, int column, int role) const override;

private:
    const NetworkResult* result_ = nullptr; // null: no results shown
    NetworkSettings resultSettings_;        // what `result_` was computed with
    NetworkPressure pressureClass_ = NetworkPressure::Low;
};

} // namespace gasline::network
