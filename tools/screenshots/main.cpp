// Build tool: runs the program's main window on the current display and saves pictures of
// it on each tab and of the help window, for the documentation. Meant for a virtual X
// server (see scripts/screenshots.sh); it waits for the splash like a user would.
#include "app/font_substitutes.h"
#include "app/main_window.h"
#include "app/qt_services.h"
#include "app/qt_translations.h"
#include "report/file_replacement.h"
#include "shared/utf8_path.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <iostream>
#include <vector>

namespace {

constexpr int kPollMs = 100;
// Time for the window system to show what was just changed.
constexpr int kSettleMs = 400;
// Quality 0 asks the PNG writer for its strongest compression; nothing is lost.
constexpr int kMostCompressed = 0;

// The picture is put in place whole, as the program's own files are.
bool save(QWidget& window, const QString& path) {
    const QPixmap picture = window.screen()->grabWindow(window.winId());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (picture.isNull() || !picture.save(&buffer, "PNG", kMostCompressed)) {
        std::cerr << "cannot make the picture " << path.toStdString() << '\n';
        return false;
    }
    if (const std::error_code error = gasline::replaceFile(gasline::pathFromUtf8(path.toStdString()),
                                                           std::string_view(png.constData(), png.size()))) {
        std::cerr << "cannot save " << path.toStdString() << ": " << gasline::saveFailureReason(error)
                  << '\n';
        return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
}

QWidget* shownWindowTitled(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) {
            return window;
        }
    }
    std::cerr << "no window " << title.toStdString() << " is shown\n";
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("docs/screenshots"));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::cerr << "cannot create " << folder.path().toStdString() << '\n';
        return 1;
    }
    gasline::installQtTranslations(application);
    gasline::installFontSubstitutes();
    gasline::QtServices services;
    gasline::MainWindow window(services.services);
    services.boxes.setOwner(&window);
    window.start();

    auto* tabs = window.findChild<QTabBar*>();
    QAction* about = window.menuBar()->actions().value(0);
    if (tabs == nullptr || about == nullptr) {
        std::cerr << "the main window has no tab strip or no menu item\n";
        return 1;
    }
    bool saved = true;
    // Each step changes what is shown and the next one, after a pause, takes its picture.
    const std::vector<std::function<void()>> steps = {
        [&] { saved &= save(window, folder.filePath(QStringLiteral("main-hydraulic.png"))); },
        [&] { tabs->setCurrentIndex(1); },
        [&] { saved &= save(window, folder.filePath(QStringLiteral("main-velocity.png"))); },
        [&] { about->trigger(); },
        [&] {
            QWidget* help = shownWindowTitled(QStringLiteral("Помощь"));
            saved &= help != nullptr && save(*help, folder.filePath(QStringLiteral("help.png")));
            QApplication::exit(saved ? 0 : 1);
        },
    };
    std::size_t next = 0;
    QTimer pacer;
    QObject::connect(&pacer, &QTimer::timeout, &window, [&] {
        // The pictures start once the splash has ended and the window is opaque.
        if (window.windowOpacity() < 1.0) {
            return;
        }
        pacer.setInterval(kSettleMs);
        steps.at(next++)();
    });
    pacer.start(kPollMs);
    return QApplication::exec();
}
