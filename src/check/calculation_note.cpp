#include "check/calculation_note.h"

#include "shared/utf8_path.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace gasline {

namespace {

constexpr const char* kSaveFailedTitle = "ОШИБКА!";
constexpr int kPointSize = 10;
constexpr qreal kMarginMm = 12;

} // namespace

CalculationNoteWriter::CalculationNoteWriter(Shell& shell, MessageBoxes& boxes,
                                             std::filesystem::path directory)
    : shell_(shell), boxes_(boxes), directory_(std::move(directory)) {}

std::filesystem::path CalculationNoteWriter::file() const {
    return directory_ / pathFromUtf8(kFileName);
}

bool CalculationNoteWriter::write(const CalculationNoteContent& content) {
    const std::string fileName = utf8FromPath(file());
    // QSaveFile writes beside the note and renames over it on commit, so a failed write
    // leaves the previous note whole.
    QSaveFile out(QString::fromStdString(fileName));
    bool saved = out.open(QIODevice::WriteOnly);
    if (saved) {
        QPdfWriter pdf(&out);
        pdf.setTitle(QStringLiteral("Расчетная записка"));
        pdf.setCreator(QStringLiteral("gasline"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
        QTextDocument document;
        QFont font = document.defaultFont();
        font.setPointSize(kPointSize);
        document.setDefaultFont(font);
        document.setHtml(QString::fromStdString(calculationNoteHtml(content)));
        document.print(&pdf);
    }
    saved = saved && out.error() == QFileDevice::NoError && out.commit();
    if (!saved) {
        boxes_.show("Не удалось сохранить расчетную записку в файл «" + fileName +
                        "»!\nПричина: " + out.errorString().toStdString(),
                    kSaveFailedTitle);
        return false;
    }
    shell_.open(fileName);
    return true;
}

} // namespace gasline
