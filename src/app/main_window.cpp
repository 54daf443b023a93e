#include "app/main_window.h"

#include "app/form_geometry.h"
#include "app/program_images.h"
#include "app/tab_strip_style.h"
#include "elements/look.h"
#include "engineering/code_check_input.h"
#include "formula/number_text.h"

#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <utility>

namespace gasline {

namespace {

const QString kCaption = QStringLiteral("Расчет диаметра газопровода согласно СП 42-101-2003");
// The trailing spaces widen the tabs as the captions always had them.
const QString kDiameterTabCaption = QStringLiteral("Гидравлический расчет     ");
const QString kVelocityTabCaption = QStringLiteral("Расчет скорости газа         ");
const QRect kTabStripGeometry(5, 5, 300, 350);
const QRect kCalculateButtonGeometry(5, 275, 115, 25);
const QString kCodeCheckItemCaption = QStringLiteral("Проверка по СП");
const QString kNetworkItemCaption = QStringLiteral("Расчет сети");
const QString kHelpMenuCaption = QStringLiteral("Справка");
// Below the pages, which reach 472 pixels down the client area.
constexpr int kSavedReportTop = 476;

// A window chosen from the menu comes to the front as it was last sized, also from the task bar.
void bringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

MainWindow::MainWindow(Services& services) {
    buildForm();
    buildTabStrip();
    // Built in this order, the diameter page lies over the velocity page until a tab is chosen.
    velocityPage_ = std::make_unique<VelocityPage>(services, clientArea_);
    diameterPage_ = std::make_unique<DiameterPage>(services, clientArea_);
    DiameterPage* const diameter = diameterPage_.get();
    VelocityPage* const velocity = velocityPage_.get();
    addTab(kDiameterTabCaption,
           {diameter, [diameter] { diameter->showPage(); }, [diameter] { diameter->calculate(); }});
    addTab(kVelocityTabCaption,
           {velocity, [velocity] { velocity->showPage(); }, [velocity] { velocity->calculate(); }});
    buildMenu();
    helpWindow_ = std::make_unique<HelpWindow>(windowIcon());
    guideWindow_ = std::make_unique<GuideWindow>(windowIcon());
    codeCheckWindow_ = std::make_unique<CodeCheckWindow>(services);
    codeCheckWindow_->setWindowIcon(windowIcon());
    networkWindow_ = std::make_unique<network::NetworkWindow>(services);
    networkWindow_->setWindowIcon(windowIcon());
    splash_ = std::make_unique<SplashWindow>(services.timers);
    buildCalculateButton();
    savedReport_ = std::make_unique<SavedFileNotice>(services.shell, clientArea_);
    connectParts();
}

MainWindow::~MainWindow() {
    for (const QMetaObject::Connection& link : links_) {
        disconnect(link);
    }
}

void MainWindow::buildForm() {
    setWindowTitle(kCaption);
    setWindowIcon(programIcon(QStringLiteral("ICON0")));
    setFont(formFont());
    placeSizeableForm(*this, {20, 105}, {314, 534});
    // Fully transparent until the splash has ended.
    setWindowOpacity(0.0);
    clientArea_ = new QWidget(this);
    fillBackground(*clientArea_, kWhite);
    setCentralWidget(clientArea_);
}

void MainWindow::buildTabStrip() {
    // The strip's body lies under the pages, which cover it, so its tabs hold nothing and
    // only the headers show; choosing a tab brings the matching page to the top instead.
    tabStrip_ = std::make_unique<QTabWidget>(clientArea_);
    tabStrip_->setGeometry(kTabStripGeometry);
    tabStrip_->setFont(formFont());
    auto* style = new TabStripStyle;
    style->setParent(tabStrip_.get());
    tabStrip_->tabBar()->setStyle(style);
    fillBackground(*tabStrip_, palette().color(QPalette::Button));
}

void MainWindow::addTab(const QString& caption, Tab tab) {
    tab.page->setAccessibleName(caption.trimmed());
    tabStrip_->addTab(new QWidget, caption);
    tabs_.push_back(std::move(tab));
}

void MainWindow::buildMenu() {
    menuBar_ = std::make_unique<QMenuBar>(this);
    aboutItem_ = menuBar_->addAction(QStringLiteral("О программе"));
    // Without a menu key of its own the help would be out of reach of the keyboard.
    aboutItem_->setShortcut(QKeySequence::HelpContents);
    auto* picture = new QLabel(menuBar_.get());
    picture->setPixmap(programBitmap(QStringLiteral("BITMAP0")));
    picture->setContentsMargins(3, 0, 3, 0);
    menuBar_->setCornerWidget(picture, Qt::TopLeftCorner);
    codeCheckItem_ = menuBar_->addAction(kCodeCheckItemCaption);
    codeCheckItem_->setShortcut(QKeySequence(Qt::Key_F2));
    networkItem_ = menuBar_->addAction(kNetworkItemCaption);
    networkItem_->setShortcut(QKeySequence(Qt::Key_F3));
    QMenu* help = menuBar_->addMenu(kHelpMenuCaption);
    help->setAccessibleName(kHelpMenuCaption);
    guideItem_ = help->addAction(GuideWindow::kTitle);
    guideItem_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    setMenuBar(menuBar_.get());
}

void MainWindow::buildCalculateButton() {
    calculateButton_ = std::make_unique<FlatButton>(QStringLiteral("Расчитать"), clientArea_);
    calculateButton_->setGeometry(kCalculateButtonGeometry);
    calculateButton_->setFont(formFont(12, QFont::Bold));
    calculateButton_->setToolTip(QStringLiteral("Выполнить расчет"));
}

void MainWindow::connectParts() {
    DiameterPage* const diameter = diameterPage_.get();
    VelocityPage* const velocity = velocityPage_.get();
    links_.push_back(
        connect(diameter, &DiameterPage::pressureClassChosen, velocity, &VelocityPage::usePressureClass));
    links_.push_back(connect(diameter, &DiameterPage::pressureChanged, velocity, &VelocityPage::setPressure));
    links_.push_back(connect(velocity, &VelocityPage::flowChanged, diameter, &DiameterPage::setFlow));
    links_.push_back(connect(velocity, &VelocityPage::printRequested, this, [diameter, velocity] {
        // A press while a report is being written changes nothing, so that the report in
        // progress keeps reading the results of one calculation.
        if (velocity->isGeneratingReport()) {
            return;
        }
        // Printing brings both pages up to date on their current inputs; a report is written
        // only when the velocity page computed every value it prints.
        diameter->calculate();
        if (velocity->calculate()) {
            velocity->generateReport();
        }
    }));

    links_.push_back(connect(tabStrip_.get(), &QTabWidget::currentChanged, this, &MainWindow::selectPage));
    links_.push_back(
        connect(calculateButton_.get(), &QAbstractButton::clicked, this, &MainWindow::calculateSelectedPage));
    links_.push_back(connect(aboutItem_, &QAction::triggered, helpWindow_.get(),
                             [help = helpWindow_.get()] { help->showHelp(TData::null()); }));
    links_.push_back(connect(codeCheckItem_, &QAction::triggered, this, &MainWindow::showCodeCheck));
    links_.push_back(connect(networkItem_, &QAction::triggered, this, &MainWindow::showNetwork));
    links_.push_back(connect(guideItem_, &QAction::triggered, this, [this] { bringToFront(*guideWindow_); }));
    links_.push_back(connect(velocity, &VelocityPage::reportSaved, this, &MainWindow::showSavedReport));
    links_.push_back(connect(diameter, &DiameterPage::calculated, this, &MainWindow::checkDiameterSection));
    links_.push_back(connect(velocity, &VelocityPage::calculated, this, &MainWindow::checkVelocitySection));
    links_.push_back(connect(splash_.get(), &SplashWindow::ended, this, &MainWindow::endSplashPhase));
}

void MainWindow::start() {
    splash_->showSplash(TData::null());
    show();
    splash_->startUp();
}

void MainWindow::selectPage(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) {
        return;
    }
    tabs_[static_cast<std::size_t>(index)].show();
    // The button lies over the pages and must stay above whichever came to the top.
    calculateButton_->raise();
    calculateButton_->show();
}

void MainWindow::calculateSelectedPage() {
    // The tab is read at the click, so the calculated page is always the one in view.
    const int index = tabStrip_->currentIndex();
    if (index >= 0 && index < static_cast<int>(tabs_.size())) {
        tabs_[static_cast<std::size_t>(index)].calculate();
    }
}

void MainWindow::showCodeCheck() {
    bringToFront(*codeCheckWindow_);
}

void MainWindow::showNetwork() {
    bringToFront(*networkWindow_);
}

void MainWindow::openProject(const std::string& utf8Path) {
    if (!splashEnded_) {
        projectAfterSplash_ = utf8Path;
        return;
    }
    showNetwork();
    networkWindow_->openProjectFile(utf8Path);
}

// The report goes into the current folder, which the user may never have seen; the window
// says where, below the pages, and grows to show it rather than cover any of them.
void MainWindow::showSavedReport(const QString& file, bool opened) {
    savedReport_->showSaved(QStringLiteral("Отчет сохранен"), file.toStdString(), opened);
    const int width = clientArea_->width() - 2 * kTabStripGeometry.left();
    const int height = savedReport_->heightForWidth(width) > 0 ? savedReport_->heightForWidth(width)
                                                               : savedReport_->sizeHint().height();
    savedReport_->setGeometry(kTabStripGeometry.left(), kSavedReportTop, width, height);
    savedReport_->raise();
    const int missing = kSavedReportTop + height + kTabStripGeometry.top() - clientArea_->height();
    if (missing > 0) {
        resize(this->width(), this->height() + missing);
    }
}

// The check follows the page calculated last, whether or not its window is open, so that
// it never shows a section other than the one on the page.
void MainWindow::checkDiameterSection(double standardDiameterMm, const QString& failure) {
    if (!failure.isEmpty()) {
        codeCheckWindow_->showFailure("«Гидравлический расчет» — " + failure.toStdString());
        return;
    }
    codeCheckWindow_->checkSection(
        checkInputOf(diameterPage_->readings(), CheckedPage::Diameter, standardDiameterMm));
}

// The velocity page has only flow and diameter of its own; the rest of the section is what
// the diameter page holds.
void MainWindow::checkVelocitySection(double flow, double diameter, bool computed) {
    if (!computed) {
        codeCheckWindow_->showFailure("«Расчет скорости газа» — проверьте исходные данные");
        return;
    }
    CodeCheckInput input = checkInputOf(diameterPage_->readings(), CheckedPage::Velocity, diameter);
    input.flow = flow;
    codeCheckWindow_->checkSection(input);
}

void MainWindow::endSplashPhase() {
    setWindowOpacity(1.0);
    splashEnded_ = true;
    if (!projectAfterSplash_.empty()) {
        openProject(std::exchange(projectAfterSplash_, {}));
    }
}

bool MainWindow::isOnCoveredPage(QWidget* widget) const {
    const int selected = tabStrip_->currentIndex();
    for (int index = 0; index < static_cast<int>(tabs_.size()); ++index) {
        if (index != selected && tabs_[static_cast<std::size_t>(index)].page->isAncestorOf(widget)) {
            return true;
        }
    }
    return false;
}

bool MainWindow::focusNextPrevChild(bool next) {
    // The pages below the selected one are covered, so the keyboard passes over their controls.
    // Each step moves one widget along the chain, so the chain's length bounds the walk.
    const qsizetype chainLength = findChildren<QWidget*>().size();
    bool moved = QMainWindow::focusNextPrevChild(next);
    for (qsizetype steps = 0; moved && steps < chainLength && isOnCoveredPage(focusWidget()); ++steps) {
        moved = QMainWindow::focusNextPrevChild(next);
    }
    return moved;
}

} // namespace gasline
