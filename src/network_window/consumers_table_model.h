#pragma once

#include "network/network.h"
#include "network_window/rows_table_model.h"

#include <string>
#include <vector>

namespace gasline::network {

// The consumers of the network, of which the table shows one node's: the node chosen in the
// sections or the scheme. Its rows are the node's consumers in their order among all of them;
// consumers added go after the node's last. After a calculation it shows each one's hourly flow.
class ConsumersTableModel : public RowsTableModel<Consumer> {
    Q_OBJECT
public:
    ConsumersTableModel(QUndoStack& undoStack, QObject* parent);

    // Every consumer of the network, in input order.
    const std::vector<Consumer>& consumers() const { return all_; }
    // Another project's consumers, no history to undo into; the node shown stays.
    void resetConsumers(std::vector<Consumer> consumers);
    // The node whose consumers are shown (empty: none, and none may be added).
    const std::string& node() const { return node_; }
    void showNode(const std::string& node);

    // The consumers' flows of a calculation of exactly these consumers; `result` is the
    // caller's, read as the view asks, and must stay until `clearResults`.
    void showResults(const NetworkResult& result);
    void clearResults() override;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    // Another node's consumers are shown: chosen, or an edit of them undone.
    void nodeShown();

protected:
    int inputColumnCount() const override;
    QString cellText(const Consumer& consumer, int column) const override;
    Checked<Done> setCell(Consumer& consumer, int column, const std::string& text) const override;
    QStringList choices(int column) const override;
    QStringList typedWords(int column) const override;
    bool isNumeric(int column) const override;
    QVariant resultData(int row, int column, int role) const override;
    Consumer blankRow() const override;
    std::string part() const override { return node_; }
    void showPart(const std::string& node) override { showNode(node); }
    void rowsReplaced() override;

private:
    // The node's consumers in `all_`, their places there kept as the rows'.
    std::vector<Consumer> rowsOfNode();

    std::vector<Consumer> all_;
    std::vector<std::size_t> shownAt_; // each row's consumer in `all_`
    std::string node_;
    const NetworkResult* result_ = nullptr; // null: no flows shown
};

} // namespace gasline::network
