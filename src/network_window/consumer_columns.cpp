#include "network_window/consumer_columns.h"

#include "engineering/figure_text.h"
#include "network_files/consumer_table.h"
#include "network_window/value_words.h"

namespace gasline::network {
namespace {

// The consumers' table's row of an input column: the window's columns are the table's
// after its node.
const ConsumerColumnRow& rowOf(ConsumerViewColumn column) {
    return kConsumerColumns[static_cast<std::size_t>(column) + 1];
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString consumerCaption(ConsumerViewColumn column) {
    if (column == ConsumerViewColumn::HourlyFlow) {
        return QStringLiteral("Часовой расход, нм³/ч");
    }
    if (column == ConsumerViewColumn::Set) {
        return QStringLiteral("Набор приборов / категория");
    }
    return fromUtf8(rowOf(column).caption);
}

QString consumerCellText(const Consumer& consumer, ConsumerViewColumn column) {
    if (column == ConsumerViewColumn::Kind) {
        return fromUtf8(nameOf(kConsumerKinds, consumer.kind).caption);
    }
    if (column == ConsumerViewColumn::Count && consumer.count == 0) {
        return QString(); // none given yet
    }
    return QString::fromStdString(columnCell(consumer, rowOf(column)));
}

Checked<Done> setConsumerCell(Consumer& consumer, ConsumerViewColumn column, std::string_view text) {
    return setColumnCell(consumer, rowOf(column), text);
}

QStringList consumerKindCaptions() {
    return captionsOf(kConsumerKinds);
}

QStringList consumerKindWords() {
    return captionsOf(kConsumerKinds, true);
}

bool isNumericConsumerColumn(ConsumerViewColumn column) {
    return column != ConsumerViewColumn::HourlyFlow && rowOf(column).isNumeric();
}

} // namespace gasline::network
