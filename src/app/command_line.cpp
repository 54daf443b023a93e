#include "app/command_line.h"

namespace gasline {

namespace {

QString withoutSurroundingQuotes(const QString& argument) {
    if (argument.size() >= 2 && argument.startsWith(QLatin1Char('"')) &&
        argument.endsWith(QLatin1Char('"'))) {
        return argument.mid(1, argument.size() - 2);
    }
    return argument;
}

} // namespace

std::optional<int> answerCommandLine(const QStringList& arguments, MessageBoxes& boxes) {
    if (arguments.isEmpty() || withoutSurroundingQuotes(arguments.first()) != QStringLiteral("/ih")) {
        return std::nullopt;
    }
    boxes.show("Сделано в Quillet.", "Quillet Info");
    return 0;
}

} // namespace gasline
