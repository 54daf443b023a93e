#include "network_window/consumer_columns.h"

#include "engineering/figure_text.h"
#include "network_window/value_words.h"
#include "tables/message_text.h"
#include "tables/number_cells.h"

#include <optional>

namespace gasline::network {
namespace {

// The figure of a cell, empty for an empty cell.
Checked<std::optional<double>> figureOf(std::string_view text) {
    const std::string_view cell = tables::trimmedCell(text);
    if (cell.empty()) {
        return std::optional<double>();
    }
    if (const std::optional<double> number = tables::readNumber(cell)) {
        return number;
    }
    return Fault{.line = 0,
                 .message = (tables::isNumberText(cell) ? "число вне допустимого диапазона " : "не число ") +
                            tables::quotedCell(cell)};
}

QString figureText(const std::optional<double>& figure) {
    return figure ? QString::fromStdString(plainText(*figure)) : QString();
}

using OptionalFigure = std::optional<double> Consumer::*;

// The figure a column of figures a consumer may not give is; none for any other column.
OptionalFigure optionalFigure(ConsumerColumn column) {
    switch (column) {
    case ConsumerColumn::Flow:
        return &Consumer::flow;
    case ConsumerColumn::Annual:
        return &Consumer::annual;
    case ConsumerColumn::Norm:
        return &Consumer::norm;
    default:
        return nullptr;
    }
}

} // namespace

QString consumerCaption(ConsumerColumn column) {
    switch (column) {
    case ConsumerColumn::Kind:
        return QStringLiteral("Вид");
    case ConsumerColumn::Name:
        return QStringLiteral("Название");
    case ConsumerColumn::Count:
        return QStringLiteral("Количество");
    case ConsumerColumn::Set:
        return QStringLiteral("Набор приборов / категория");
    case ConsumerColumn::Flow:
        return QStringLiteral("Расход, нм³/ч");
    case ConsumerColumn::Annual:
        return QStringLiteral("Годовой расход, м³/год");
    case ConsumerColumn::Norm:
        return QStringLiteral("Норма, м³/год на жителя");
    case ConsumerColumn::HourlyFlow:
        break;
    }
    return QStringLiteral("Часовой расход, нм³/ч");
}

QString consumerCellText(const Consumer& consumer, ConsumerColumn column) {
    switch (column) {
    case ConsumerColumn::Kind:
        return fromView(nameOf(kConsumerKinds, consumer.kind).caption);
    case ConsumerColumn::Name:
        return QString::fromStdString(consumer.name);
    case ConsumerColumn::Count:
        // No count is a count of none, which the calculation names.
        return consumer.count == 0 ? QString() : figureText(consumer.count);
    case ConsumerColumn::Set:
        return QString::fromStdString(consumer.set);
    default:
        break;
    }
    const auto figure = optionalFigure(column);
    return figure ? figureText(consumer.*figure) : QString();
}

Checked<Done> setConsumerCell(Consumer& consumer, ConsumerColumn column, std::string_view text) {
    switch (column) {
    case ConsumerColumn::Kind: {
        const QString word = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
        const std::optional<ConsumerKind> kind = valueNamed(kConsumerKinds, word.toLower().toStdString());
        if (!kind) {
            return Fault{.line = 0,
                         .message = "вид потребителя " + tables::quotedCell(text) + " не из списка: " +
                                    consumerKindCaptions().join(QStringLiteral(", ")).toStdString()};
        }
        consumer.kind = *kind;
        return Done{};
    }
    case ConsumerColumn::Name:
        consumer.name = tables::trimmedCell(text);
        return Done{};
    case ConsumerColumn::Set:
        consumer.set = tables::trimmedCell(text);
        return Done{};
    default:
        break;
    }
    const Checked<std::optional<double>> figure = figureOf(text);
    if (!figure.ok()) {
        return figure.faults();
    }
    if (column == ConsumerColumn::Count) {
        consumer.count = figure.value().value_or(0);
    } else if (const auto optional = optionalFigure(column)) {
        consumer.*optional = figure.value();
    }
    return Done{};
}

QStringList consumerKindCaptions() {
    return captionsOf(kConsumerKinds);
}

QStringList consumerKindWords() {
    return captionsOf(kConsumerKinds, true);
}

bool isNumericConsumerColumn(ConsumerColumn column) {
    return column == ConsumerColumn::Count || optionalFigure(column) != nullptr;
}

} // namespace gasline::network
