#pragma once

#include "app/guide_window.h"
#include "app/help_window.h"
#include "app/splash_window.h"
#include "check/code_check_window.h"
#include "elements/flat_button.h"
#include "elements/saved_file_notice.h"
#include "network_window/network_window.h"
#include "pages/diameter/diameter_page.h"
#include "pages/velocity/velocity_page.h"
#include "shared/services.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <vector>

namespace gasline {

// The root of the program: the main form with its tab strip, menu and Calculate button,
// the two pages, the help window and the splash. It holds no engineering logic; it routes
// the user's actions to the pages and relays the pages' events to each other.
//
// The parts are members in the order they are built, so that they are destroyed in the
// reverse order; the form itself is the object and goes last.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Services& services);
    ~MainWindow() override;

    // The start-up notifications, in the order the forms were built: the main form shows
    // the splash and is shown itself, still transparent; the help window stays hidden; the
    // splash keys its background away and is shown.
    void start();
    // Opens a project file in the network window once the splash has gone (at once when it
    // has): the program started with a project on its command line.
    void openProject(const std::string& utf8Path);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    // A page under its tab: what choosing the tab and pressing Calculate do with it.
    struct Tab {
        QWidget* page;
        std::function<void()> show;
        std::function<void()> calculate;
    };

    void buildForm();
    void buildTabStrip();
    void addTab(const QString& caption, Tab tab);
    void buildMenu();
    void buildCalculateButton();
    void connectParts();

    void selectPage(int index);
    void calculateSelectedPage();
    void showCodeCheck();
    void showNetwork();
    void showSavedReport(const QString& file, bool opened);
    void checkDiameterSection(double standardDiameterMm, const QString& failure);
    void checkVelocitySection(double flow, double diameter, bool computed);
    void endSplashPhase();
    bool isOnCoveredPage(QWidget* widget) const;

    QWidget* clientArea_ = nullptr;
    std::unique_ptr<QTabWidget> tabStrip_;
    std::unique_ptr<VelocityPage> velocityPage_;
    std::unique_ptr<DiameterPage> diameterPage_;
    std::vector<Tab> tabs_; // in the order of the tab strip
    std::unique_ptr<QMenuBar> menuBar_;
    QAction* aboutItem_ = nullptr;
    QAction* codeCheckItem_ = nullptr;
    QAction* networkItem_ = nullptr;
    QAction* guideItem_ = nullptr;
    std::unique_ptr<HelpWindow> helpWindow_;
    std::unique_ptr<GuideWindow> guideWindow_;
    std::unique_ptr<CodeCheckWindow> codeCheckWindow_;
    std::unique_ptr<network::NetworkWindow> networkWindow_;
    std::string projectAfterSplash_;
    bool splashEnded_ = false;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<FlatButton> calculateButton_;
    std::unique_ptr<SavedFileNotice> savedReport_;
    // The links between the parts, made once everything is built and cut before anything
    // is destroyed, so that no event travels while the scheme is incomplete.
    std::vector<QMetaObject::Connection> links_;
};

} // namespace gasline
