// The network window's tables of coefficients, which the consumers' flows are worked out by:
// read from the design office's files into the project, or taken out of it.
#include "elements/text.h"
#include "network_window/network_window.h"
#include "shared/utf8_path.h"

#include <QAction>
#include <QLabel>

namespace gasline::network {
namespace {

constexpr const char* kLoadTableFolderKey = "network/load-table-folder";
const std::string kLoadTableFilter = "Таблица CSV (*.csv);;Все файлы (*)";

QString tableName(const std::optional<OwnTable>& table) {
    return table ? QStringLiteral("«%1»").arg(toQString(table->name)) : QStringLiteral("нет");
}

} // namespace

void NetworkWindow::readLoadTable(const std::string& title, Checked<OwnTable> (*read)(const std::string&),
                                  void (NetworkDocument::*set)(std::optional<OwnTable>)) {
    const auto chosen =
        services_.fileDialogs.askOpenFile(title, folderOf(kLoadTableFolderKey), kLoadTableFilter);
    if (!chosen) {
        return;
    }
    auto table = read(*chosen);
    if (!table.ok()) {
        services_.boxes.show("Таблица не прочитана.\n" + faultText(table.faults()), title);
        return;
    }
    services_.preferences.write(kLoadTableFolderKey, utf8FromPath(pathFromUtf8(*chosen).parent_path()));
    loadTableChanged(set, std::move(table).value());
}

void NetworkWindow::loadTableChanged(void (NetworkDocument::*set)(std::optional<OwnTable>),
                                     std::optional<OwnTable> table) {
    (document_.*set)(std::move(table));
    showLoadTables();
    showResultGone();
}

void NetworkWindow::showLoadTables() {
    const Project& project = document_.project();
    loadTables_->setText(QStringLiteral("Коэффициенты одновременности: %1; часового максимума: %2")
                             .arg(tableName(project.simultaneity), tableName(project.hourlyMaximum)));
    removeSimultaneity_->setEnabled(project.simultaneity.has_value());
    removeHourlyMaximum_->setEnabled(project.hourlyMaximum.has_value());
}

} // namespace gasline::network
