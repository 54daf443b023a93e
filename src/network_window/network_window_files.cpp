// The network window's files: projects, the recent ones, tables imported, results exported
// and one's own catalogue. The window's layout and calculation are in network_window.cpp.
#include "elements/saved_file_notice.h"
#include "elements/text.h"
#include "network_files/network_output.h"
#include "network_files/network_table.h"
#include "network_window/network_results_panel.h"
#include "network_window/network_settings_group.h"
#include "network_window/network_window.h"
#include "network_window/sections_table_model.h"
#include "report/file_replacement.h"
#include "shared/file_identity.h"
#include "shared/utf8_path.h"
#include "tables/row_writer.h"

#include <QMenu>
#include <fstream>
#include <sstream>

namespace gasline::network {
namespace {

constexpr const char* kProjectFolderKey = "network/folder";
constexpr const char* kTableFolderKey = "network/table-folder";
constexpr const char* kCatalogueFolderKey = "network/catalogue-folder";
const std::string kProjectFilter = "Проект gasline (*.gasline);;Все файлы (*)";
const std::string kProjectExtension = ".gasline";

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

} // namespace

std::string NetworkWindow::folderOf(const char* key) const {
    return services_.preferences.read(key).value_or("");
}

bool NetworkWindow::mayDiscardChanges() {
    if (!isModified()) {
        return true;
    }
    const std::string& path = document_.path();
    const std::string name =
        path.empty() ? std::string("Новый проект") : utf8FromPath(pathFromUtf8(path).filename());
    switch (services_.questions.askToSave("Сохранить изменения в проекте «" + name + "»?", toUtf8(kTitle))) {
    case Questions::SaveAnswer::Save:
        return save();
    case Questions::SaveAnswer::Discard:
        return true;
    case Questions::SaveAnswer::Cancel:
        break;
    }
    return false;
}

void NetworkWindow::newProject() {
    if (mayDiscardChanges()) {
        document_.reset(Project{});
        showDocument();
    }
}

void NetworkWindow::openProject() {
    if (!mayDiscardChanges()) {
        return;
    }
    if (const auto chosen = services_.fileDialogs.askOpenFile("Открыть проект", folderOf(kProjectFolderKey),
                                                              kProjectFilter)) {
        openProjectFile(*chosen);
    }
}

bool NetworkWindow::openProjectFile(const std::string& utf8Path) {
    if (const Checked<Done> opened = document_.open(utf8Path); !opened.ok()) {
        services_.boxes.show("Проект не открыт.\n" + faultText(opened.faults()), "Открыть проект");
        return false;
    }
    showDocument();
    rememberRecent(utf8Path);
    return true;
}

bool NetworkWindow::save() {
    if (document_.path().empty()) {
        return saveAs();
    }
    return shownSaved(settingsCanBeSaved()) && shownSaved(saveTo(document_.path()));
}

Checked<Done> NetworkWindow::settingsCanBeSaved() const {
    if (const std::optional<QString> field = settings_->fieldWithoutNumber()) {
        return Fault{.line = 0,
                     .message = "Проект не сохранен: в поле «" + toUtf8(*field) +
                                "» не число. Исправьте поле и сохраните снова."};
    }
    return Done{};
}

bool NetworkWindow::saveAs() {
    if (!shownSaved(settingsCanBeSaved())) {
        return false;
    }
    const std::string& path = document_.path();
    const std::string suggested =
        path.empty() ? utf8FromPath(pathFromUtf8(folderOf(kProjectFolderKey)) / pathFromUtf8("Сеть.gasline"))
                     : path;
    const auto chosen = services_.fileDialogs.askSaveFile("Сохранить проект", suggested, kProjectFilter);
    if (!chosen) {
        return false;
    }
    return shownSaved(saveTo(utf8FromPath(savedFilePath(*chosen, kProjectExtension))));
}

bool NetworkWindow::shownSaved(const Checked<Done>& saved) {
    if (!saved.ok()) {
        services_.boxes.show(faultText(saved.faults()), "Сохранить проект");
    }
    return saved.ok();
}

Checked<Done> NetworkWindow::saveTo(const std::string& utf8Path) {
    if (Checked<Done> saved = document_.saveAs(utf8Path); !saved.ok()) {
        return saved;
    }
    model_->undoStack().setClean();
    rememberRecent(utf8Path);
    showTitle();
    savedFile_->showSaved(QStringLiteral("Проект сохранен"), utf8Path);
    return Done{};
}

void NetworkWindow::rememberRecent(const std::string& utf8Path) {
    recent_.add(utf8Path);
    services_.preferences.write(kProjectFolderKey, utf8FromPath(pathFromUtf8(utf8Path).parent_path()));
}

void NetworkWindow::showRecentMenu() {
    recentMenu_->clear();
    const std::vector<std::string> files = recent_.files();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& file = files[i];
        QAction* action = recentMenu_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(toQString(utf8FromPath(pathFromUtf8(file).filename()))));
        action->setToolTip(toQString(file));
        connect(action, &QAction::triggered, this, [this, file] {
            if (mayDiscardChanges() && !openProjectFile(file)) {
                recent_.remove(file);
            }
        });
    }
    recentMenu_->setEnabled(!files.empty());
}

void NetworkWindow::importTable() {
    const auto chosen = services_.fileDialogs.askOpenFile(
        "Импорт таблицы участков", folderOf(kTableFolderKey), "Таблица CSV (*.csv);;Все файлы (*)");
    if (!chosen) {
        return;
    }
    services_.preferences.write(kTableFolderKey, utf8FromPath(pathFromUtf8(*chosen).parent_path()));
    std::ifstream in(pathFromUtf8(*chosen), std::ios::binary);
    auto read = in ? readSectionTable(in)
                   : Checked<ReadTable>(Fault{.line = 0, .message = "не удалось открыть файл"});
    if (!read.ok()) {
        std::vector<std::string> faults;
        for (const Fault& fault : read.faults()) {
            faults.push_back(utf8FromPath(pathFromUtf8(*chosen).filename()) + ": " + fault.text());
        }
        results_->showFileErrors(faults);
        services_.boxes.show("Таблица не импортирована, участки не изменены.\n" + joined(faults),
                             "Импорт таблицы участков");
        return;
    }
    model_->replaceAllRows(std::move(read.value().sections), QStringLiteral("Импорт таблицы"));
}

void NetworkWindow::exportResults() {
    if (!document_.result()) {
        calculate();
    }
    if (!document_.result()) {
        services_.boxes.show("Сеть не рассчитана: исправьте ошибки исходных данных, они перечислены в окне.",
                             "Экспорт результатов");
        return;
    }
    const auto chosen = services_.fileDialogs.askSaveFile(
        "Экспорт результатов",
        utf8FromPath(pathFromUtf8(folderOf(kTableFolderKey)) / pathFromUtf8("Результаты сети.csv")),
        "Таблица CSV (*.csv)");
    if (!chosen) {
        return;
    }
    const std::optional<FileIdentity> target = fileIdentity(pathFromUtf8(*chosen));
    const std::string& path = document_.path();
    if (!path.empty() && target && target == fileIdentity(pathFromUtf8(path))) {
        services_.boxes.show(*chosen + ": это файл открытого проекта; результаты записываются в другой файл",
                             "Экспорт результатов");
        return;
    }
    const Project& shown = document_.project();
    std::ostringstream out;
    writeNetwork(out, tables::Format::Csv, inputTableOf(shown.sections), *document_.result(),
                 {shown.settings, document_.catalogueName("built-in")});
    if (const std::error_code error = replaceFile(pathFromUtf8(*chosen), out.str())) {
        services_.boxes.show(*chosen + ": не удалось записать результаты: " + saveFailureReason(error),
                             "Экспорт результатов");
        return;
    }
    services_.preferences.write(kTableFolderKey, utf8FromPath(pathFromUtf8(*chosen).parent_path()));
    savedFile_->showSaved(QStringLiteral("Результаты сохранены"), *chosen);
}

void NetworkWindow::readOwnCatalogue() {
    const auto chosen = services_.fileDialogs.askOpenFile(
        "Открыть каталог труб", folderOf(kCatalogueFolderKey), "Каталог труб CSV (*.csv);;Все файлы (*)");
    if (!chosen) {
        return;
    }
    auto own = network::readOwnCatalogue(*chosen);
    if (!own.ok()) {
        services_.boxes.show("Каталог не прочитан.\n" + faultText(own.faults()), "Каталог труб");
        return;
    }
    services_.preferences.write(kCatalogueFolderKey, utf8FromPath(pathFromUtf8(*chosen).parent_path()));
    settings_->setOwnCatalogue(toQString(own.value().name), true);
    document_.setOwnCatalogue(std::move(own).value());
    settingsEdited();
}

} // namespace gasline::network
