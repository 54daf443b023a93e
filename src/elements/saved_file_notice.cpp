#include "elements/saved_file_notice.h"

#include "elements/figure_label.h"
#include "elements/text.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace gasline {

SavedFileNotice::SavedFileNotice(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // Selectable, so that the path can be copied into a file manager or a mail.
    line_ = new FigureLabel(kName, this);
    line_->setWordWrap(true);
    row->addWidget(line_, 1);
    openFolderButton_ = new QPushButton(kOpenFolderCaption, this);
    openFolderButton_->setAccessibleName(kOpenFolderCaption);
    row->addWidget(openFolderButton_, 0, Qt::AlignTop);
    connect(openFolderButton_, &QPushButton::clicked, this, &SavedFileNotice::openFolder);
    hide();
}

void SavedFileNotice::showSaved(const QString& savedAs, const std::string& file, bool opened) {
    showSaved(savedAs, file);
    if (!opened) {
        line_->setText(line_->text() +
                       QStringLiteral("\nОткрыть его не удалось: в системе нет программы для просмотра "
                                      "таких файлов. Файл сохранен, откройте его из папки."));
    }
}

void SavedFileNotice::showSaved(const QString& savedAs, const std::string& file) {
    const QFileInfo info(toQString(file));
    const QString path = QDir::toNativeSeparators(info.absoluteFilePath());
    // In the system's own form, as the file's path is shown: the shell and the user get the same.
    folder_ = QDir::toNativeSeparators(info.absolutePath());
    line_->setText(savedAs + QStringLiteral(": ") + path);
    show();
}

void SavedFileNotice::clear() {
    line_->clear();
    folder_.clear();
    hide();
}

QString SavedFileNotice::text() const {
    return line_->text();
}

void SavedFileNotice::openFolder() {
    if (!shell_.open(toUtf8(folder_))) {
        line_->setText(line_->text() + QStringLiteral("\nНе удалось открыть папку ") + folder_ +
                       QStringLiteral("."));
    }
}

} // namespace gasline
