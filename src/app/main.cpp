#include "app/command_line.h"
#include "app/font_substitutes.h"
#include "app/main_window.h"
#include "app/qt_services.h"
#include "app/qt_translations.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Taken before Qt takes out the options it knows (such as -style), so that "/ih" counts
    // only where it really is the first argument.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QApplication application(argc, argv);
    gasline::installQtTranslations(application);
    gasline::installFontSubstitutes();

    gasline::QtServices services;
    if (const std::optional<int> exitCode = gasline::answerCommandLine(arguments, services.boxes)) {
        return *exitCode;
    }
    gasline::MainWindow window(services.services);
    services.boxes.setOwner(&window);
    window.start();
    return QApplication::exec();
}
