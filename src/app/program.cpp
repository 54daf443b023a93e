#include "app/program.h"

#include "app/command_line.h"
#include "app/font_substitutes.h"
#include "app/main_window.h"
#include "app/qt_services.h"
#include "app/qt_translations.h"

#include <QApplication>
#include <cstdio>

namespace gasline {

int runProgram(const std::vector<std::string>& given) {
    QStringList arguments;
    for (std::size_t i = 1; i < given.size(); ++i) {
        arguments << QString::fromStdString(given[i]);
    }
    // Building the application without a display would abort the program before its box.
    if (const std::optional<int> exitCode = answerCommandLineWithoutDisplay(arguments, stdout)) {
        return *exitCode;
    }
    // The toolkit keeps references to both for as long as the application lives.
    std::string programName = given.empty() ? std::string("gasline") : given.front();
    char* toolkitArgv[] = {programName.data(), nullptr};
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, toolkitArgv);
    installQtTranslations(application);
    installFontSubstitutes();

    QtServices services;
    if (const std::optional<int> exitCode = answerCommandLine(arguments, services.boxes)) {
        return *exitCode;
    }
    MainWindow window(services.services);
    services.boxes.setOwner(&window);
    window.start();
    if (const std::optional<QString> project = projectOnCommandLine(arguments)) {
        window.openProject(project->toStdString());
    }
    return QApplication::exec();
}

} // namespace gasline
