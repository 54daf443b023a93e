#pragma once

// The columns of the network window's table of a node's consumers: the input columns of a
// consumers' table but the node (the table is one node's), then the hourly flow the
// calculation works out.

#include "network/consumers.h"
#include "shared/fault.h"

#include <QString>
#include <QStringList>
#include <string_view>

namespace gasline::network {

enum class ConsumerViewColumn { Kind, Name, Count, Set, Flow, Annual, Norm, HourlyFlow };
inline constexpr int kConsumerInputColumns = static_cast<int>(ConsumerViewColumn::HourlyFlow);
inline constexpr int kConsumerViewColumns = kConsumerInputColumns + 1;

QString consumerCaption(ConsumerViewColumn column);
// An input cell as the window shows it: the kind by its caption, a figure not given empty.
QString consumerCellText(const Consumer& consumer, ConsumerViewColumn column);
// Reads an input cell into `consumer` as a consumers' table reads it: the kind by its key,
// caption or other word in any case of letters, figures with "." or "," as the decimal mark;
// or why the text cannot be the cell's.
Checked<Done> setConsumerCell(Consumer& consumer, ConsumerViewColumn column, std::string_view text);
// The kinds' captions, as the kind's list offers them; every word the kind reads.
QStringList consumerKindCaptions();
QStringList consumerKindWords();
bool isNumericConsumerColumn(ConsumerViewColumn column);

} // namespace gasline::network
