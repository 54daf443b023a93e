/*
 * A top-level window that shows the check of one section. Pages hand it a CodeCheckInput through
 * checkSection or a failure through showFailure, and recompute runs checkSection with the settings
 * group's current settings and fills the section line, figures, size table and differences. Any
 * change in the settings group calls recompute again, and a catalogue file read here goes into the
 * settings, which then ask for a recompute. When nothing can be shown, showUnchecked puts the
 * reason into the section line, clears all figures and disables the note button. writeNote saves
 * the shown result as a PDF calculation note, remembering its folder in preferences as it does the
 * window's size.
 */
#include "check/code_check_window.h"

#include "check/check_figures_group.h"
#include "check/check_settings_group.h"
#include "check/check_size_table.h"
#include "elements/figure_label.h"
#include "elements/saved_file_notice.h"
#include "elements/text.h"
#include "elements/window_size.h"
#include "engineering/code_check_lines.h"
#include "engineering/code_check_text.h"
#include "notes/note_title_group.h"
#include "shared/utf8_path.h"
#include "tables/catalogue_file.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <utility>

namespace gasline {

namespace {

// Preference keys for the window's size, the last note's folder and the last catalogue's folder.
constexpr const char* kSizeKey = "check/size";
constexpr const char* kNoteFolderKey = "note/folder";
constexpr const char* kCatalogueFolderKey = "check/catalogue-folder";

const QString kNoSection = QStringLiteral("Нет участка для проверки: выполните расчет на странице "
                                          "«Гидравлический расчет» или «Расчет скорости газа»");

// A word-wrapping FigureLabel named by its caption, for texts of unknown length.
QLabel* namedLabel(const QString& name, QWidget* parent) {
    auto* label = new FigureLabel(name, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

CodeCheckWindow::CodeCheckWindow(Services& services, std::filesystem::path noteDirectory, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), noteWriter_(services.shell, services.boxes),
      noteDirectory_(std::move(noteDirectory)) {
    setWindowTitle(kTitle);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);

    const QString sectionCaption = QStringLiteral("Проверяемый участок");
    auto* sectionRow = new QHBoxLayout;
    sectionRow->addWidget(new QLabel(sectionCaption + QStringLiteral(":"), content));
    section_ = namedLabel(sectionCaption, content);
    sectionRow->addWidget(section_, 1);
    column->addLayout(sectionRow);

    auto* top = new QHBoxLayout;
    settings_ = new CheckSettingsGroup(content);
    top->addWidget(settings_, 0, Qt::AlignTop);
    figures_ = new CheckFiguresGroup(content);
    top->addWidget(figures_, 1);
    column->addLayout(top);

    velocityNote_ = new QLabel(
        QStringLiteral("Предел скорости относится к надземным и внутренним газопроводам."), content);
    velocityNote_->setAccessibleName(velocityNote_->text());
    column->addWidget(velocityNote_);

    const QString sizesCaption = QStringLiteral("Таблица размеров");
    column->addWidget(new QLabel(sizesCaption, content));
    sizes_ = new CheckSizeTable(content);
    sizes_->setMinimumHeight(260);
    column->addWidget(sizes_);

    auto* differencesGroup = new QGroupBox(QStringLiteral("Отличия от метода страницы"), content);
    differencesGroup->setAccessibleName(differencesGroup->title());
    auto* differencesLayout = new QVBoxLayout(differencesGroup);
    differences_ = namedLabel(differencesGroup->title(), differencesGroup);
    differencesLayout->addWidget(differences_);
    column->addWidget(differencesGroup);

    noteTitle_ = new notes::NoteTitleGroup(services.preferences, content);
    column->addWidget(noteTitle_);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll, 1);

    // Below the scrolled figures, so that the note is always within reach on a small screen.
    auto* noteBar = new QHBoxLayout;
    noteBar->setContentsMargins(9, 0, 9, 9);
    noteButton_ = new QPushButton(QStringLiteral("Расчетная записка"), this);
    noteButton_->setAccessibleName(noteButton_->text());
    // Within reach of the keyboard, as the help's and the check's menu items are; the key
    // saves at once (a button's own shortcut would animate a click first).
    const QKeySequence saveKey(Qt::CTRL | Qt::Key_S);
    connect(new QShortcut(saveKey, this), &QShortcut::activated, this, &CodeCheckWindow::writeNote);
    noteButton_->setToolTip(
        QStringLiteral("Сохранить расчетную записку (%1)").arg(saveKey.toString(QKeySequence::NativeText)));
    noteBar->addWidget(noteButton_, 0, Qt::AlignTop);
    savedNote_ = new SavedFileNotice(services.shell, this);
    noteBar->addWidget(savedNote_, 1);
    outer->addLayout(noteBar);

    // The performer shares its preference with the notes and is written on each keystroke.
    settings_->setPerformer(services.preferences.read(notes::kNotePerformerKey).value_or(""));
    connect(settings_, &CheckSettingsGroup::performerEdited, this, [this](const QString& performer) {
        services_.preferences.write(notes::kNotePerformerKey, toUtf8(performer));
    });
    restoreWindowSize(*this, services_.preferences, kSizeKey, kDefaultSize);

    connect(settings_, &CheckSettingsGroup::changed, this, &CodeCheckWindow::recompute);
    connect(settings_, &CheckSettingsGroup::ownCatalogueWanted, this, &CodeCheckWindow::readOwnCatalogue);
    connect(noteButton_, &QPushButton::clicked, this, &CodeCheckWindow::writeNote);
    // Until a page sends a section, the section line shows kNoSection and the note button is off.
    showUnchecked(kNoSection.toStdString());
}

CodeCheckWindow::~CodeCheckWindow() = default;

void CodeCheckWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Each resize writes the size straight to preferences.
    rememberWindowSize(*this, services_.preferences, kSizeKey);
}

std::filesystem::path CodeCheckWindow::noteFolder() const {
    if (const std::optional<std::string> last = services_.preferences.read(kNoteFolderKey)) {
        return pathFromUtf8(*last);
    }
    return noteDirectory_.empty() ? pathFromUtf8(toUtf8(QDir::currentPath())) : noteDirectory_;
}

void CodeCheckWindow::checkSection(const CodeCheckInput& input) {
    // The input is kept so that later settings changes can check it again; startSection runs first
    // so that the diameter is derived afresh for the new section.
    input_ = input;
    settings_->startSection(input.material);
    recompute();
}

void CodeCheckWindow::showFailure(const std::string& reason) {
    // Without an input, later settings changes do nothing until a new section arrives.
    input_.reset();
    showUnchecked("Расчет на странице не выполнен: " + reason);
}

void CodeCheckWindow::recompute() {
    // Writing the derived diameter back into its field changes the settings once more.
    if (updating_ || !input_) {
        return;
    }
    updating_ = true;
    // The namespace qualifier picks the free function, which the member checkSection would
    // otherwise hide.
    result_ = gasline::checkSection(*input_, settings_->settings());
    if (result_.error.empty()) {
        // Written back while updating_ is set, so the textChanged it causes reaches recompute and
        // returns at once.
        settings_->showDerivedDiameter(result_.section.diameter);
        section_->setText(QString::fromStdString(sectionLine(*input_)));
        figures_->showFigures(figureLines(result_));
        sizes_->showSizes(result_);
        QString lines;
        // Differences become bullet lines joined by newlines; two differences a and b give "• a",
        // a newline, then "• b".
        for (const std::string& line : result_.differences) {
            lines += (lines.isEmpty() ? QString() : QStringLiteral("\n")) + QStringLiteral("• ") +
                     QString::fromStdString(line);
        }
        differences_->setText(lines);
        noteButton_->setEnabled(true);
    } else {
        // The error replaces the section line and clears every earlier figure.
        showUnchecked("Проверка невозможна: " + result_.error);
    }
    updating_ = false;
}

void CodeCheckWindow::showUnchecked(const std::string& line) {
    // Clearing the diameter field would call recompute, so updating_ is set around it and then put
    // back, since showUnchecked is also reached from inside recompute.
    const bool wasUpdating = std::exchange(updating_, true);
    settings_->showDerivedDiameter(std::nullopt);
    updating_ = wasUpdating;
    // An empty result carrying the line as its error makes result() and writeNote see that nothing
    // was checked.
    result_ = CodeCheckResult{};
    result_.error = line;
    section_->setText(QString::fromStdString(line));
    figures_->clearFigures();
    sizes_->clearSizes();
    differences_->clear();
    noteButton_->setEnabled(false);
}

void CodeCheckWindow::writeNote() {
    // The shortcut fires even while the button is disabled, so the button's condition is checked
    // here as well.
    if (!input_ || !result_.error.empty()) {
        return;
    }
    const std::optional<std::string> chosen = services_.fileDialogs.askSaveFile(
        "Сохранить расчетную записку",
        utf8FromPath(noteFolder() / pathFromUtf8(CalculationNoteWriter::kFileName)), "PDF (*.pdf)");
    if (!chosen) {
        return;
    }
    const std::filesystem::path file = savedFilePath(*chosen, ".pdf");
    // Settings are read again, so the note holds what the form shows now.
    const CalculationNoteContent content{
        .input = *input_,
        .settings = settings_->settings(),
        .result = result_,
        .performer = settings_->performer(),
        .date = services_.clock.now(),
        .object = noteTitle_->object(),
        .section = noteTitle_->section(),
        .checker = noteTitle_->checker(),
    };
    const NoteWriting written = noteWriter_.write(content, file);
    // A failed write leaves the remembered folder as it was.
    if (!written.saved) {
        return;
    }
    // The error-code form of absolute keeps it from throwing.
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::absolute(file, ignored).parent_path();
    services_.preferences.write(kNoteFolderKey, utf8FromPath(folder));
    savedNote_->showSaved(QStringLiteral("Расчетная записка сохранена"), utf8FromPath(file), written.opened);
}

void CodeCheckWindow::readOwnCatalogue() {
    const std::optional<std::string> chosen = services_.fileDialogs.askOpenFile(
        "Открыть каталог труб", services_.preferences.read(kCatalogueFolderKey).value_or(""),
        "Каталог труб CSV (*.csv);;Все файлы (*)");
    if (!chosen) {
        return;
    }
    const auto read = tables::readCatalogueFile(*chosen);
    // A file that cannot be read is reported with its faults and changes neither the remembered
    // folder nor the settings.
    if (!read.ok()) {
        services_.boxes.show("Каталог не прочитан.\n" + faultText(read.faults()), "Каталог труб");
        return;
    }
    const std::filesystem::path file = pathFromUtf8(*chosen);
    // The folder is remembered only after a successful read.
    services_.preferences.write(kCatalogueFolderKey, utf8FromPath(file.parent_path()));
    const auto rows = read.value().rows();
    // The rows go in twice: grouped by material through checkSizesOfRows, and copied in file
    // order.
    settings_->useOwnCatalogue(QString::fromStdString(utf8FromPath(file.filename())), checkSizesOfRows(rows),
                               std::vector<CatalogueRow>(rows.begin(), rows.end()));
}

} // namespace gasline
