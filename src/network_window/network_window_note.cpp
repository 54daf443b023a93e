// The network window's pictures and note: the scheme saved as PNG, and the calculation note
// of the network on screen.
#include "elements/saved_file_notice.h"
#include "elements/text.h"
#include "network_note/network_note.h"
#include "network_views/network_profile_view.h"
#include "network_views/network_scheme_view.h"
#include "network_window/network_window.h"
#include "notes/note_title_group.h"
#include "shared/utf8_path.h"

#include <QProgressDialog>
#include <QPushButton>
#include <algorithm>
#include <climits>

namespace gasline::network {
namespace {

constexpr const char* kNoteFolderKey = "network/note-folder";
constexpr const char* kSchemeFolderKey = "network/scheme-folder";

// How long a note is written before its progress is shown.
constexpr int kNoteProgressDelayMs = 700;

// The pictures in the note: wide enough for the page, in the proportions they are drawn.
constexpr QSize kNotePictureSize{1600, 900};

} // namespace

void NetworkWindow::saveSchemePicture() {
    const auto chosen = services_.fileDialogs.askSaveFile(
        "Сохранить схему сети",
        utf8FromPath(pathFromUtf8(folderOf(kSchemeFolderKey)) / pathFromUtf8("Схема сети.png")),
        "Рисунок PNG (*.png)");
    if (!chosen) {
        return;
    }
    const std::filesystem::path file = savedFilePath(*chosen, ".png");
    if (const Checked<Done> saved = scheme_->savePng(toQString(utf8FromPath(file))); !saved.ok()) {
        services_.boxes.show("Не удалось сохранить схему в файл «" + utf8FromPath(file) +
                                 "».\nПричина: " + faultText(saved.faults()),
                             "ОШИБКА!");
        return;
    }
    services_.preferences.write(kSchemeFolderKey, utf8FromPath(file.parent_path()));
    savedFile_->showSaved(QStringLiteral("Схема сохранена"), utf8FromPath(file));
}

void NetworkWindow::writeNote() {
    if (!document_.result()) {
        return;
    }
    const auto chosen =
        services_.fileDialogs.askSaveFile("Сохранить расчетную записку сети",
                                          utf8FromPath(pathFromUtf8(folderOf(kNoteFolderKey)) /
                                                       pathFromUtf8(std::string(kNetworkNoteFileName))),
                                          "PDF (*.pdf)");
    if (!chosen) {
        return;
    }
    const std::filesystem::path file = savedFilePath(*chosen, ".pdf");
    const Project& shown = document_.project();
    const Preferences& names = services_.preferences;
    const NetworkNoteContent content{
        .object = names.read(notes::kNoteObjectKey).value_or(""),
        .performer = names.read(notes::kNotePerformerKey).value_or(""),
        .checker = names.read(notes::kNoteCheckerKey).value_or(""),
        .date = services_.clock.now(),
        .settings = shown.settings,
        .catalogueName = document_.catalogueName("встроенный"),
        .sections = shown.sections,
        .result = *document_.result(),
        .consumers = shown.consumers,
        .loadTables = document_.loadTables(),
        .scheme = scheme_->renderImage(kNotePictureSize),
        .profile = profile_->renderImage(kNotePictureSize),
    };
    // A note of thousands of sections takes a while: it shows how far it is and may be cancelled.
    QProgressDialog progress(QStringLiteral("Расчетная записка сети: таблицы участков…"),
                             QStringLiteral("Отмена"), 0, 1, this);
    progress.setWindowTitle(QStringLiteral("Расчетная записка сети"));
    progress.setAccessibleName(progress.windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(kNoteProgressDelayMs);
    const notes::NotePdfOutcome outcome =
        saveNetworkNote(utf8FromPath(file), content, [&progress](std::size_t rowsSet, std::size_t rowCount) {
            progress.setMaximum(static_cast<int>(std::min<std::size_t>(rowCount, INT_MAX)));
            progress.setValue(static_cast<int>(std::min(rowsSet, rowCount)));
            return !progress.wasCanceled();
        });
    progress.reset();
    if (!outcome.saved) {
        if (!outcome.cancelled) {
            services_.boxes.show(outcome.failure, "ОШИБКА!");
        }
        return;
    }
    std::error_code ignored;
    services_.preferences.write(kNoteFolderKey,
                                utf8FromPath(std::filesystem::absolute(file, ignored).parent_path()));
    const bool opened = services_.shell.open(utf8FromPath(file));
    savedFile_->showSaved(QStringLiteral("Расчетная записка сети сохранена"), utf8FromPath(file), opened);
}

} // namespace gasline::network
