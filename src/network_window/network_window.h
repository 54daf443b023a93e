#pragma once

#include "network/network.h"
#include "network_files/network_document.h"
#include "network_window/recent_projects.h"
#include "shared/services.h"

#include <QMainWindow>
#include <optional>
#include <string>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QUndoStack;

namespace gasline {
class NetworkProfileView;
class NetworkSchemeView;
class SavedFileNotice;
} // namespace gasline

namespace gasline::network {

class ConsumersTableModel;
class NetworkResultsPanel;
class NetworkSettingsGroup;
class RowsEditor;
class SectionsTableModel;

// A whole gas network: its sections in an editable table, the consumers of the node chosen in
// another, its settings, the results of its calculation beside them, and the project file it
// lives in. The results shown are always those of the inputs on screen: every edit takes them
// away.
class NetworkWindow : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Расчет сети");
    static constexpr QSize kDefaultSize{1280, 720};

    explicit NetworkWindow(Services& services, QWidget* parent = nullptr);
    ~NetworkWindow() override;

    // Reads the project file into the window, replacing what it shows (no question asked);
    // a file that cannot be read is named in a box and the window keeps what it had.
    bool openProjectFile(const std::string& utf8Path);
    void calculate();

    bool isModified() const { return document_.isModified(); }
    // The result on screen, if any: always of the inputs shown.
    const std::optional<NetworkResult>& result() const { return document_.result(); }
    SectionsTableModel& sectionsModel() { return *model_; }
    ConsumersTableModel& consumersModel() { return *consumers_; }
    // The project as it stands, with what the window has given it.
    const Project& project() const { return document_.project(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenu();
    void buildViews();
    QWidget* buildSchemeTab();
    QWidget* buildConsumersGroup(QWidget* parent);
    // The scheme and the profile of what the table holds, with the result when there is one.
    void showPictures();
    void showTitle();
    void inputEdited();
    void settingsEdited();
    void consumersEdited();
    // The consumers of the end node of the sections' row `row` (none for no row).
    void showConsumersOfRow(int row);
    void showConsumersTitle();
    // The consumers' hourly flows of `result`, or none.
    void showConsumerFlows(const NetworkResult* result);
    // The result no longer stands for what is shown: its figures go from the screen.
    void showResultGone();
    // The settings as the fields show them, with the project's source node (no field shows it).
    NetworkSettings settingsShown() const;

    // Whether the work on screen may go: unchanged, saved, or the engineer does not want it.
    bool mayDiscardChanges();
    void newProject();
    void openProject();
    // Each: whether the project was saved; why not is shown.
    bool save();
    bool saveAs();
    bool shownSaved(const Checked<Done>& saved);
    Checked<Done> saveTo(const std::string& utf8Path);
    // Whether the settings on screen can be written: a field without a number is named instead.
    Checked<Done> settingsCanBeSaved() const;
    // Shows the document's project, as read or new.
    void showDocument();
    void rememberRecent(const std::string& utf8Path);
    void showRecentMenu();
    void importTable();
    void exportResults();
    void readOwnCatalogue();
    // A table of coefficients the consumers' flows are worked out by, read from a file chosen
    // by `read` and given to the project by `set`; what is wrong with the file is shown.
    void readLoadTable(const std::string& title, Checked<OwnTable> (*read)(const std::string&),
                       void (NetworkDocument::*set)(std::optional<OwnTable>));
    // The project's table given by `set` becomes `table` (none: taken away).
    void loadTableChanged(void (NetworkDocument::*set)(std::optional<OwnTable>),
                          std::optional<OwnTable> table);
    // Names the tables the project has.
    void showLoadTables();
    void saveSchemePicture();
    void writeNote();
    std::string folderOf(const char* key) const;

    Services& services_;
    RecentProjects recent_;
    // One history of the sections' and the consumers' edits, undone in the order made.
    QUndoStack* undoStack_;
    SectionsTableModel* model_;
    RowsEditor* editor_ = nullptr;
    ConsumersTableModel* consumers_;
    RowsEditor* consumersEditor_ = nullptr;
    QGroupBox* consumersGroup_ = nullptr;
    QLabel* loadTables_ = nullptr;
    QAction* removeSimultaneity_ = nullptr;
    QAction* removeHourlyMaximum_ = nullptr;
    NetworkSettingsGroup* settings_ = nullptr;
    NetworkResultsPanel* results_ = nullptr;
    // The results, the scheme and the profile of the network.
    QTabWidget* views_ = nullptr;
    NetworkSchemeView* scheme_ = nullptr;
    NetworkProfileView* profile_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* noteButton_ = nullptr;
    SavedFileNotice* savedFile_ = nullptr;
    QMenu* recentMenu_ = nullptr;

    NetworkDocument document_;
};

} // namespace gasline::network
