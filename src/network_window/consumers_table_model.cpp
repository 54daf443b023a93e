#include "network_window/consumers_table_model.h"

#include "engineering/figure_text.h"
#include "network_window/consumer_columns.h"

#include <optional>

namespace gasline::network {
namespace {

ConsumerViewColumn columnAt(int column) {
    return static_cast<ConsumerViewColumn>(column);
}

constexpr int kHourlyFlow = static_cast<int>(ConsumerViewColumn::HourlyFlow);

} // namespace

ConsumersTableModel::ConsumersTableModel(QUndoStack& undoStack, QObject* parent)
    : RowsTableModel(undoStack, parent) {}

void ConsumersTableModel::resetConsumers(std::vector<Consumer> consumers) {
    result_ = nullptr;
    all_ = std::move(consumers);
    resetRows(rowsOfNode());
}

void ConsumersTableModel::showNode(const std::string& node) {
    if (node == node_) {
        return;
    }
    beginResetModel();
    node_ = node;
    rows_ = rowsOfNode();
    endResetModel();
    emit nodeShown();
}

std::vector<Consumer> ConsumersTableModel::rowsOfNode() {
    std::vector<Consumer> rows;
    shownAt_.clear();
    for (std::size_t i = 0; i < all_.size(); ++i) {
        if (!node_.empty() && all_[i].node == node_) {
            rows.push_back(all_[i]);
            shownAt_.push_back(i);
        }
    }
    return rows;
}

void ConsumersTableModel::rowsReplaced() {
    // The node's consumers where its first one was (at the end for a node that had none).
    std::vector<Consumer> merged;
    std::optional<std::size_t> at;
    for (Consumer& consumer : all_) {
        if (consumer.node != node_) {
            merged.push_back(std::move(consumer));
        } else if (!at) {
            at = merged.size();
        }
    }
    merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(at.value_or(merged.size())), rows_.begin(),
                  rows_.end());
    all_ = std::move(merged);
    shownAt_.resize(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        shownAt_[i] = at.value_or(all_.size() - rows_.size()) + i;
    }
}

void ConsumersTableModel::showResults(const NetworkResult& result) {
    result_ = &result;
    if (!rows_.empty()) {
        emit dataChanged(index(0, kHourlyFlow), index(rowCount() - 1, kHourlyFlow));
    }
}

void ConsumersTableModel::clearResults() {
    if (result_ == nullptr) {
        return;
    }
    result_ = nullptr;
    if (!rows_.empty()) {
        emit dataChanged(index(0, kHourlyFlow), index(rowCount() - 1, kHourlyFlow));
    }
}

int ConsumersTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kConsumerViewColumns;
}

QVariant ConsumersTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        return section + 1;
    }
    return consumerCaption(columnAt(section));
}

int ConsumersTableModel::inputColumnCount() const {
    return kConsumerInputColumns;
}

QString ConsumersTableModel::cellText(const Consumer& consumer, int column) const {
    return consumerCellText(consumer, columnAt(column));
}

Checked<Done> ConsumersTableModel::setCell(Consumer& consumer, int column, const std::string& text) const {
    return setConsumerCell(consumer, columnAt(column), text);
}

QStringList ConsumersTableModel::choices(int column) const {
    return columnAt(column) == ConsumerViewColumn::Kind ? consumerKindCaptions() : QStringList();
}

QStringList ConsumersTableModel::typedWords(int column) const {
    return columnAt(column) == ConsumerViewColumn::Kind ? consumerKindWords() : QStringList();
}

bool ConsumersTableModel::isNumeric(int column) const {
    return isNumericConsumerColumn(columnAt(column));
}

QVariant ConsumersTableModel::resultData(int row, int column, int role) const {
    if (role != Qt::DisplayRole || column != kHourlyFlow || result_ == nullptr) {
        return {};
    }
    const std::size_t consumer = shownAt_[static_cast<std::size_t>(row)];
    if (consumer >= result_->consumers.size()) {
        return {};
    }
    return QString::fromStdString(plainText(result_->consumers[consumer].hourlyFlow));
}

Consumer ConsumersTableModel::blankRow() const {
    Consumer consumer;
    consumer.node = node_;
    return consumer;
}

} // namespace gasline::network
