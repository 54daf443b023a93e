#include "network_window/network_window.h"

#include "elements/saved_file_notice.h"
#include "elements/text.h"
#include "elements/window_size.h"
#include "network_views/network_profile_view.h"
#include "network_views/network_scheme_view.h"
#include "network_window/consumers_table_model.h"
#include "network_window/network_results_panel.h"
#include "network_window/network_settings_group.h"
#include "network_window/rows_editor.h"
#include "network_window/sections_table_model.h"
#include "shared/utf8_path.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QUndoStack>
#include <QVBoxLayout>

namespace gasline::network {
namespace {

constexpr const char* kSizeKey = "network/size";

} // namespace

NetworkWindow::NetworkWindow(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services), recent_(services.preferences),
      undoStack_(new QUndoStack(this)), model_(new SectionsTableModel(*undoStack_, this)),
      consumers_(new ConsumersTableModel(*undoStack_, this)) {
    buildViews();
    buildMenu();
    restoreWindowSize(*this, services_.preferences, kSizeKey, kDefaultSize);
    document_.adoptShownSettings(settingsShown());
    showTitle();

    connect(model_, &SectionsTableModel::rowsEdited, this, &NetworkWindow::inputEdited);
    connect(consumers_, &ConsumersTableModel::rowsEdited, this, &NetworkWindow::consumersEdited);
    connect(consumers_, &ConsumersTableModel::nodeShown, this, &NetworkWindow::showConsumersTitle);
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        document_.setSectionsAsSaved(clean);
        showTitle();
    });
    connect(settings_, &NetworkSettingsGroup::changed, this, &NetworkWindow::settingsEdited);
    connect(settings_, &NetworkSettingsGroup::ownCatalogueWanted, this, &NetworkWindow::readOwnCatalogue);
    connect(results_, &NetworkResultsPanel::rowChosen, editor_, &RowsEditor::selectRow);
    connect(calculateButton_, &QPushButton::clicked, this, &NetworkWindow::calculate);
    connect(noteButton_, &QPushButton::clicked, this, &NetworkWindow::writeNote);
    // A section chosen in the scheme is the table's row, and back; the consumers shown are
    // those of its end.
    connect(scheme_, &NetworkSchemeView::sectionClicked, editor_, &RowsEditor::selectRow);
    connect(editor_->view()->selectionModel(), &QItemSelectionModel::currentRowChanged, scheme_,
            [this](const QModelIndex& current) {
                const int row = current.isValid() ? current.row() : -1;
                scheme_->selectSection(row);
                showConsumersOfRow(row);
            });
    showPictures();
    showConsumerFlows(nullptr);
    showConsumersTitle();
    showLoadTables();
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

    editor_ = new RowsEditor(*model_, QStringLiteral("Участки сети"),
                             {QStringLiteral("Добавить строку"), QStringLiteral("Вставить строку"),
                              QStringLiteral("Удалить строки")},
                             services_.boxes, content);
    auto* inputs = new QSplitter(Qt::Horizontal, content);
    inputs->addWidget(editor_);
    inputs->addWidget(buildConsumersGroup(inputs));
    inputs->setStretchFactor(0, 3);
    inputs->setStretchFactor(1, 2);
    auto* split = new QSplitter(Qt::Vertical, content);
    split->addWidget(top);
    split->addWidget(inputs);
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

QWidget* NetworkWindow::buildConsumersGroup(QWidget* parent) {
    consumersGroup_ = new QGroupBox(parent);
    auto* column = new QVBoxLayout(consumersGroup_);
    consumersEditor_ =
        new RowsEditor(*consumers_, QStringLiteral("Потребители в узле"),
                       {QStringLiteral("Добавить потребителя"), QStringLiteral("Вставить потребителя"),
                        QStringLiteral("Удалить потребителей")},
                       services_.boxes, consumersGroup_);
    column->addWidget(consumersEditor_, 1);
    const QString tables = QStringLiteral("Таблицы коэффициентов");
    loadTables_ = new QLabel(consumersGroup_);
    loadTables_->setAccessibleName(tables);
    loadTables_->setWordWrap(true);
    column->addWidget(loadTables_);
    return consumersGroup_;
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
    QAction* undo = undoStack_->createUndoAction(this, QStringLiteral("Отменить"));
    undo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = undoStack_->createRedoAction(this, QStringLiteral("Повторить"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    edit->addActions({undo, redo});
    edit->addSeparator();
    edit->addActions(editor_->editActions());

    QMenu* loads = menuBar()->addMenu(QStringLiteral("Нагрузки"));
    item(loads, QStringLiteral("Таблица коэффициентов одновременности…"), {}, [this] {
        readLoadTable("Таблица коэффициентов одновременности", readOwnSimultaneityTable,
                      &NetworkDocument::setSimultaneityTable);
    });
    item(loads, QStringLiteral("Таблица коэффициентов часового максимума…"), {}, [this] {
        readLoadTable("Таблица коэффициентов часового максимума", readOwnHourlyMaximumTable,
                      &NetworkDocument::setHourlyMaximumTable);
    });
    loads->addSeparator();
    removeSimultaneity_ =
        item(loads, QStringLiteral("Убрать таблицу коэффициентов одновременности"), {},
             [this] { loadTableChanged(&NetworkDocument::setSimultaneityTable, std::nullopt); });
    removeHourlyMaximum_ =
        item(loads, QStringLiteral("Убрать таблицу коэффициентов часового максимума"), {},
             [this] { loadTableChanged(&NetworkDocument::setHourlyMaximumTable, std::nullopt); });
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
    document_.setSectionsAsSaved(undoStack_->isClean());
    // The row chosen may end at another node now.
    const QModelIndex current = editor_->view()->currentIndex();
    showConsumersOfRow(current.isValid() ? current.row() : -1);
    showResultGone();
}

void NetworkWindow::consumersEdited() {
    document_.setConsumers(consumers_->consumers());
    showResultGone();
}

void NetworkWindow::showConsumersOfRow(int row) {
    const std::vector<NetworkSection>& sections = model_->sections();
    consumers_->showNode(row >= 0 && row < static_cast<int>(sections.size())
                             ? sections[static_cast<std::size_t>(row)].to
                             : std::string());
}

void NetworkWindow::showConsumerFlows(const NetworkResult* result) {
    if (result != nullptr) {
        consumers_->showResults(*result);
    } else {
        consumers_->clearResults();
    }
    // The hourly flows are a calculation's: their column is there only with them.
    consumersEditor_->view()->setColumnHidden(consumers_->columnCount() - 1, result == nullptr);
}

void NetworkWindow::showConsumersTitle() {
    const std::string& node = consumers_->node();
    consumersGroup_->setTitle(node.empty() ? QStringLiteral("Потребители в узле (выберите участок)")
                                           : QStringLiteral("Потребители в узле «%1»").arg(toQString(node)));
    consumersGroup_->setAccessibleName(consumersGroup_->title());
    // A consumer is at a node: with none chosen there is nowhere to add one.
    consumersEditor_->setEnabled(!node.empty());
}

void NetworkWindow::settingsEdited() {
    document_.setSettings(settingsShown());
    document_.useOwnCatalogue(settings_->ownCatalogueChosen());
    model_->setPressureClass(settings_->settings().pressureClass);
    showResultGone();
}

void NetworkWindow::showResultGone() {
    // The tables show the result they are given: they let go of it before it goes.
    model_->clearResults();
    showConsumerFlows(nullptr);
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
    showConsumerFlows(nullptr);
    if (const Checked<Done> computed = document_.calculate(); !computed.ok()) {
        results_->showErrors(computed.faults());
        showPictures();
        return;
    }
    const Project& shown = document_.project();
    model_->showResults(*document_.result(), shown.settings);
    showConsumerFlows(&*document_.result());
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
    consumers_->resetConsumers(project.consumers);
    showConsumerFlows(nullptr);
    showConsumersOfRow(editor_->view()->currentIndex().isValid() ? editor_->view()->currentIndex().row()
                                                                 : -1);
    showLoadTables();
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
