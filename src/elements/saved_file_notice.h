#pragma once

#include "shared/platform.h"

#include <QWidget>
#include <string>

class QLabel;
class QPushButton;

namespace gasline {

// Says where a file just written went, with its full path, and offers to open its folder:
// on a system without a viewer for the file the shell opens nothing, and the user would
// otherwise not know that anything was saved. Hidden until the first file.
class SavedFileNotice : public QWidget {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("Сохраненный файл");
    static inline const QString kOpenFolderCaption = QStringLiteral("Открыть папку");

    SavedFileNotice(Shell& shell, QWidget* parent = nullptr);

    // `savedAs` leads the line ("Отчет сохранен"); `file` is the file as written, made
    // absolute here; `opened`: whether the shell opened it.
    void showSaved(const QString& savedAs, const std::string& file, bool opened);
    // A file the program does not open for the user (a project, a table, a picture): only
    // where it went.
    void showSaved(const QString& savedAs, const std::string& file);
    // Hidden again, its path gone: the file it named belongs to work no longer shown.
    void clear();

    QString text() const;

private:
    void openFolder();

    Shell& shell_;
    QLabel* line_;
    QPushButton* openFolderButton_;
    QString folder_;
};

} // namespace gasline
