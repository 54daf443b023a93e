#include "network_window/network_window.h"

#include "elements/saved_file_notice.h"
#include "elements/text.h"
#include "elements/window_size.h"
#include "network_views/network_profile_view.h"
#include "network_views/network_scheme_view.h"
#include "network_window/network_results_panel.h"
#include "network_window/network_settings_group.h"
#include "network_window/sections_editor.h"
#include "network_window/sections_table_model.h"
#include "shared/utf8_path.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace gasline::network {
namespace {

constexpr const char* kSizeKey = "network/size";

} // namespace

NetworkWindow::NetworkWindow(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), recent_(services.preferences),
      model_(new SectionsTableModel(this)) {
    buildViews();
    buildMenu();
    restoreWindowSize(*this, services_.preferences, kSizeKey, kDefaultSize);
    document_.adoptShownSettings(settingsShown());
    showTitle();

    connect(model_, &SectionsTableModel::sectionsEdited, this, &NetworkWindow::inputEdited);
    connect(&model_->undoStack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        document_.setSectionsAsSaved(clean);
        showTitle();
    });
    connect(settings_, &NetworkSettingsGroup::changed, this, &NetworkWindow::settingsEdited);
    connect(settings_, &NetworkSettingsGroup::ownCatalogueWanted, this, &NetworkWindow::readOwnCatalogue);
    connect(results_, &NetworkResultsPanel::rowChosen, editor_, &SectionsEditor::selectRow);
    connect(calculateButton_, &QPushButton::clicked, this, &NetworkWindow::calculate);
    connect(noteButton_, &QPushButton::clicked, this, &NetworkWindow::writeNote);
    // A section chosen in the scheme is the table's row, and back.
    connect(scheme_, &NetworkSchemeView::sectionClicked, editor_, &SectionsEditor::selectRow);
    connect(editor_->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, scheme_,
            [this](const QModelIndex& current) {
                scheme_->selectSection(current.isValid() ? current.row() : -1);
            });
    showPictures();
}

NetworkWindow::~NetworkWindow() = default;

void NetworkWindow::buildViews() {
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);

    auto* top = new QSplitter(Qt::Horizontal, content);
    settings_ = new NetworkSettingsGroup(top);
    views_ = new QTabWidget(top);
    views_->setAccessibleName(QStringLiteral("Виды сети"));
    results_ = new NetworkResultsPanel(views_);
    views_->addTab(results_, QStringLiteral("Результаты"));
    views_->addTab(buildSchemeTab(), QStringLiteral("Схема"));
    profile_ = new NetworkProfileView(views_);
    views_->addTab(profile_, QStringLiteral("Профиль"));
    top->setStretchFactor(1, 1);

    editor_ = new SectionsEditor(*model_, services_.boxes, content);
    auto* split = new QSplitter(Qt::Vertical, content);
    split->addWidget(top);
    split->addWidget(editor_);
    split->setStretchFactor(1, 1);
    column->addWidget(split, 1);

    auto* bar = new QHBoxLayout;
    calculateButton_ = new QPushButton(QStringLiteral("Рассчитать"), content);
    calculateButton_->setAccessibleName(calculateButton_->text());
    const QKeySequence calculateKey(Qt::Key_F9);
    calculateButton_->setShortcut(calculateKey);
    calculateButton_->setToolTip(
        QStringLiteral("Рассчитать сеть (%1)").arg(calculateKey.toString(QKeySequence::NativeText)));
    bar->addWidget(calculateButton_);
    noteButton_ = new QPushButton(QStringLiteral("Расчетная записка…"), content);
    noteButton_->setAccessibleName(noteButton_->text());
    noteButton_->setEnabled(false); // a note states a computed network
    bar->addWidget(noteButton_);
    savedFile_ = new SavedFileNotice(services_.shell, content);
    bar->addWidget(savedFile_, 1);
    column->addLayout(bar);
    setCentralWidget(content);
}

QWidget* NetworkWindow::buildSchemeTab() {
    auto* tab = new QWidget(views_);
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    scheme_ = new NetworkSchemeView(tab);
    auto* tools = new QHBoxLayout;
    const auto button = [&](const QString& caption, auto act) {
        auto* pushed = new QPushButton(caption, tab);
        pushed->setAccessibleName(caption);
        connect(pushed, &QPushButton::clicked, this, act);
        tools->addWidget(pushed);
    };
    button(QStringLiteral("Крупнее"), [this] { scheme_->zoomIn(); });
    button(QStringLiteral("Мельче"), [this] { scheme_->zoomOut(); });
    button(QStringLiteral("По размеру окна"), [this] { scheme_->fitToWindow(); });
    button(QStringLiteral("Сохранить схему…"), &NetworkWindow::saveSchemePicture);
    tools->addStretch(1);
    column->addLayout(tools);
    column->addWidget(scheme_, 1);
    return tab;
}

void NetworkWindow::showPictures() {
    const NetworkResult* result = document_.result() ? &*document_.result() : nullptr;
    scheme_->setNetwork(model_->sections(), result);
    const QModelIndex current = editor_->view()->currentIndex();
    scheme_->selectSection(current.isValid() ? current.row() : -1);
    profile_->setNetwork(model_->sections(), result, settings_->settings());
    noteButton_->setEnabled(result != nullptr);
}

void NetworkWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    const auto item = [this](QMenu* menu, const QString& caption, QKeySequence key, auto act) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, act);
        return action;
    };
    item(file, QStringLiteral("Новый"), QKeySequence::New, &NetworkWindow::newProject);
    item(file, QStringLiteral("Открыть…"), QKeySequence::Open, &NetworkWindow::openProject);
    item(file, QStringLiteral("Сохранить"), QKeySequence::Save, &NetworkWindow::save);
    item(file, QStringLiteral("Сохранить как…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         &NetworkWindow::saveAs);
    recentMenu_ = file->addMenu(QStringLiteral("Последние проекты"));
    connect(recentMenu_, &QMenu::aboutToShow, this, &NetworkWindow::showRecentMenu);
    file->addSeparator();
    item(file, QStringLiteral("Импорт таблицы CSV…"), {}, &NetworkWindow::importTable);
    item(file, QStringLiteral("Экспорт результатов CSV…"), {}, &NetworkWindow::exportResults);
    file->addSeparator();
    item(file, QStringLiteral("Закрыть"), QKeySequence::Close, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("Правка"));
    QAction* undo = model_->undoStack().createUndoAction(this, QStringLiteral("Отменить"));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = model_->undoStack().createRedoAction(this, QStringLiteral("Повторить"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addActions(editor_->editActions());
}

void NetworkWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    rememberWindowSize(*this, services_.preferences, kSizeKey);
}

void NetworkWindow::showTitle() {
    const std::string& path = document_.path();
    const QString name = path.empty() ? QStringLiteral("Новый проект")
                                      : toQString(utf8FromPath(pathFromUtf8(path).filename()));
    setWindowTitle(kTitle + QStringLiteral(" — ") + name + (isModified() ? QStringLiteral("*") : QString()));
}

void NetworkWindow::inputEdited() {
    document_.setSections(model_->sections());
    // Faults name the rows of the table, whatever lines the sections came from.
    document_.numberSectionsInOrder();
    // Undone back to the file: the table's history knows, and says so again when it changes.
    document_.setSectionsAsSaved(model_->undoStack().isClean());
    showResultGone();
}

void NetworkWindow::settingsEdited() {
    document_.setSettings(settingsShown());
    document_.useOwnCatalogue(settings_->ownCatalogueChosen());
    model_->setPressureClass(settings_->settings().pressureClass);
    showResultGone();
}

void NetworkWindow::showResultGone() {
    // The table shows the result it is given: it lets go of it before it goes.
    model_->clearResults();
    results_->markOutOfDate();
    showPictures();
    showTitle();
}

NetworkSettings NetworkWindow::settingsShown() const {
    NetworkSettings settings = settings_->settings();
    // What the window has no field for stays as the project gives it.
    settings.source = document_.project().settings.source;
    settings.smallestSizes = document_.project().settings.smallestSizes;
    return settings;
}

void NetworkWindow::calculate() {
    model_->clearResults();
    if (const Checked<Done> computed = document_.calculate(); !computed.ok()) {
        results_->showErrors(computed.faults());
        showPictures();
        return;
    }
    const Project& shown = document_.project();
    model_->showResults(*document_.result(), shown.settings);
    results_->showResult(shown.sections, *document_.result(), shown.settings);
    showPictures();
}

void NetworkWindow::showDocument() {
    const Project& project = document_.project();
    const std::optional<OwnCatalogue>& own = document_.ownCatalogue();
    settings_->setSettings(project.settings);
    settings_->setOwnCatalogue(own ? toQString(own->name) : QString(), own.has_value());
    document_.adoptShownSettings(settingsShown());
    document_.numberSectionsInOrder();
    model_->setPressureClass(project.settings.pressureClass);
    model_->resetSections(project.sections);
    results_->clear();
    // The files saved were the previous project's: the line must not lead to them from this one.
    savedFile_->clear();
    showPictures();
    showTitle();
}

void NetworkWindow::closeEvent(QCloseEvent* event) {
    if (!mayDiscardChanges()) {
        event->ignore();
        return;
    }
    // Changes not wanted are gone: the window opens again on what was saved, or a new project.
    if (isModified() && (document_.path().empty() || !openProjectFile(document_.path()))) {
        document_.reset(Project{});
        showDocument();
    }
    event->accept();
}

} // namespace gasline::network
