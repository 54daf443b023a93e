#include "app/command_line.h"

#include <QtGlobal>

namespace gasline {

namespace {

QString withoutSurroundingQuotes(const QString& argument) {
    if (argument.size() >= 2 && argument.startsWith(QLatin1Char('"')) &&
        argument.endsWith(QLatin1Char('"'))) {
        return argument.mid(1, argument.size() - 2);
    }
    return argument;
}

constexpr const char* kMakerText = "Сделано в Quillet.";

bool asksForTheMaker(const QStringList& arguments) {
    return !arguments.isEmpty() && withoutSurroundingQuotes(arguments.first()) == QStringLiteral("/ih");
}

} // namespace

std::optional<int> answerCommandLine(const QStringList& arguments, MessageBoxes& boxes) {
    if (!asksForTheMaker(arguments)) {
        return std::nullopt;
    }
    boxes.show(kMakerText, "Quillet Info");
    return 0;
}

std::optional<QString> projectOnCommandLine(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        return std::nullopt;
    }
    const QString first = withoutSurroundingQuotes(arguments.first());
    if (first.size() <= 8 || !first.endsWith(QStringLiteral(".gasline"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return first;
}

std::optional<int> answerCommandLineWithoutDisplay(const QStringList& arguments, std::FILE* out) {
    if (!asksForTheMaker(arguments) || displayAvailable()) {
        return std::nullopt;
    }
    std::fprintf(out, "%s\n", kMakerText);
    std::fflush(out);
    return 0;
}

bool displayAvailable() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

} // namespace gasline
