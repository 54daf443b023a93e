#include "app/program.h"

#include "app/command_line.h"
#include "app/font_substitutes.h"
#include "app/main_window.h"
#include "app/qt_services.h"
#include "app/qt_translations.h"
#include "shared/program_arguments.h"

#include <QApplication>
#include <cstdio>

namespace gasline {

int runProgram(int argc, char** argv) {
    // A project double-clicked on Windows may be named in letters of no ANSI code page.
    QStringList arguments;
    const std::vector<std::string> given = utf8Arguments(argc, argv);
    for (std::size_t i = 1; i < given.size(); ++i) {
        arguments << QString::fromStdString(given[i]);
    }
    // Building the application without a display would abort the program before its box.
    if (const std::optional<int> exitCode = answerCommandLineWithoutDisplay(arguments, stdout)) {
        return *exitCode;
    }
    // The toolkit keeps references to both for as long as the application lives.
    char programName[] = "gasline";
    char* toolkitArgv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : programName, nullptr};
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
