// Build tool: runs the program's main window on the current display and saves pictures of
// it on each tab, of the help window, of the check window and of the network window (a
// village's network, its results, scheme and profile), and the two calculation notes as PDFs
// (check-note.pdf, network-note.pdf, for pictures of their first pages), for the
// documentation. Meant for
// a virtual X server of 1366 × 768 (see scripts/screenshots.sh); it waits for the splash
// like a user would.
#include "app/font_substitutes.h"
#include "app/main_window.h"
#include "app/qt_services.h"
#include "app/qt_translations.h"
#include "elements/flat_button.h"
#include "network_views/network_scheme_view.h"
#include "network_window/network_window.h"
#include "report/file_replacement.h"
#include "shared/guarded_main.h"
#include "shared/utf8_path.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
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

// The notes are saved where the pictures go without a dialog, each under the name its
// dialog's title gives it, and nothing is opened or read.
class NoteIntoFolder : public gasline::FileDialogs {
public:
    NoteIntoFolder(const QDir& folder, std::map<std::string, QString> namesByTitle)
        : folder_(folder), namesByTitle_(std::move(namesByTitle)) {}
    std::optional<std::string> askSaveFile(const std::string& title, const std::string&,
                                           const std::string&) override {
        const auto name = namesByTitle_.find(title);
        if (name == namesByTitle_.end()) {
            return std::nullopt;
        }
        return folder_.filePath(name->second).toStdString();
    }
    std::optional<std::string> askOpenFile(const std::string&, const std::string&,
                                           const std::string&) override {
        return std::nullopt;
    }

private:
    QDir folder_;
    std::map<std::string, QString> namesByTitle_;
};

class OpenNothing : public gasline::Shell {
public:
    bool open(const std::string&) override { return true; }
};

// Settings of this run only, so that the pictures do not depend on the user's.
class RunPreferences : public gasline::Preferences {
public:
    std::optional<std::string> read(const std::string& key) const override {
        const auto found = values_.find(key);
        return found == values_.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void write(const std::string& key, const std::string& value) override { values_[key] = value; }

private:
    std::map<std::string, std::string> values_;
};

void typeInto(QWidget& window, const QString& field, const QString& text) {
    for (auto* edit : window.findChildren<QLineEdit*>()) {
        if (edit->accessibleName() == field) {
            edit->setText(text);
            emit edit->textEdited(text);
        }
    }
}

QWidget* shownWindowTitled(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) {
            return window;
        }
    }
    std::cerr << "no window " << title.toStdString() << " is shown; shown are:";
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            std::cerr << " \"" << window->windowTitle().toStdString() << '"';
        }
    }
    std::cerr << '\n';
    return nullptr;
}

int run(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QDir folder(arguments.size() > 1 ? arguments.at(1) : QStringLiteral("docs/screenshots"));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::cerr << "cannot create " << folder.path().toStdString() << '\n';
        return 1;
    }
    gasline::installQtTranslations(application);
    gasline::installFontSubstitutes();
    gasline::QtServices qt;
    // The network the pictures of the network window show, a village of the README.
    const QString project =
        arguments.size() > 2 ? arguments.at(2) : QStringLiteral("docs/examples/village.gasline");
    NoteIntoFolder noteDialog(folder,
                              {{"Сохранить расчетную записку", QStringLiteral("check-note.pdf")},
                               {"Сохранить расчетную записку сети", QStringLiteral("network-note.pdf")}});
    OpenNothing shell;
    RunPreferences preferences;
    gasline::Services services{qt.values, qt.boxes,   qt.timers,   shell,
                               qt.clock,  noteDialog, preferences, qt.questions};
    gasline::MainWindow window(services);
    qt.boxes.setOwner(&window);
    window.start();

    auto* tabs = window.findChild<QTabBar*>();
    QAction* about = window.menuBar()->actions().value(0);
    QAction* check = window.menuBar()->actions().value(1);
    QAction* network = window.menuBar()->actions().value(2);
    const auto networkWindow = [] {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<gasline::network::NetworkWindow*>(shown);
                found && found->isVisible()) {
                return found;
            }
        }
        return static_cast<gasline::network::NetworkWindow*>(nullptr);
    };
    const auto showNetworkTab = [&](const QString& caption) {
        for (auto* views : networkWindow()->findChildren<QTabWidget*>()) {
            for (int tab = 0; tab < views->count(); ++tab) {
                if (views->tabText(tab) == caption) {
                    views->setCurrentIndex(tab);
                }
            }
        }
    };
    auto* calculate = window.findChild<gasline::FlatButton*>();
    if (tabs == nullptr || about == nullptr || check == nullptr || network == nullptr ||
        calculate == nullptr) {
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
            if (help != nullptr) {
                help->hide();
            }
            tabs->setCurrentIndex(0);
            // A section of the page's start values, low-pressure steel, as the README's example.
            for (auto* list : window.findChildren<QComboBox*>()) {
                if (list->accessibleName() == QStringLiteral("Категория сети") ||
                    list->accessibleName() == QStringLiteral("Материал газопровода")) {
                    list->setCurrentIndex(0);
                }
            }
            calculate->click();
            check->trigger();
        },
        [&] {
            QWidget* window = shownWindowTitled(QStringLiteral("Проверка по СП 42-101-2003"));
            if (window == nullptr) {
                QApplication::exit(1);
                return;
            }
            typeInto(*window, QStringLiteral("Объект"),
                     QStringLiteral("Газоснабжение жилого дома, ул. Садовая, 12"));
            typeInto(*window, QStringLiteral("Участок"), QStringLiteral("Ввод 1"));
            typeInto(*window, QStringLiteral("Исполнитель"), QStringLiteral("Иванов И. И."));
            typeInto(*window, QStringLiteral("Проверил"), QStringLiteral("Петров П. П."));
            for (auto* button : window->findChildren<QPushButton*>()) {
                if (button->accessibleName() == QStringLiteral("Расчетная записка")) {
                    button->click();
                }
            }
        },
        [&] {
            QWidget* window = shownWindowTitled(QStringLiteral("Проверка по СП 42-101-2003"));
            saved &= window != nullptr && save(*window, folder.filePath(QStringLiteral("check-window.png")));
            if (window != nullptr) {
                window->hide();
            }
            preferences.write("note/object", "Газоснабжение поселка Южный");
            network->trigger();
        },
        [&] {
            auto* shown = networkWindow();
            if (shown == nullptr || !shown->openProjectFile(project.toStdString())) {
                QApplication::exit(1);
                return;
            }
            shown->calculate();
            for (auto* button : shown->findChildren<QPushButton*>()) {
                if (button->accessibleName() == QStringLiteral("Расчетная записка…")) {
                    button->click();
                }
            }
        },
        [&] {
            saved &= networkWindow() != nullptr &&
                     save(*networkWindow(), folder.filePath(QStringLiteral("network-window.png")));
            showNetworkTab(QStringLiteral("Схема"));
        },
        [&] {
            // The whole village in view.
            for (auto* scheme : networkWindow()->findChildren<gasline::NetworkSchemeView*>()) {
                scheme->fitToWindow();
            }
        },
        [&] {
            saved &= save(*networkWindow(), folder.filePath(QStringLiteral("network-scheme.png")));
            showNetworkTab(QStringLiteral("Профиль"));
        },
        [&] {
            saved &= save(*networkWindow(), folder.filePath(QStringLiteral("network-profile.png")));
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

} // namespace

int main(int argc, char** argv) {
    return gasline::guardedMain("gasline-screenshots", 1, [&] { return run(argc, argv); });
}
