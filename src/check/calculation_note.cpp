#include "check/calculation_note.h"

#include "report/file_replacement.h"
#include "shared/utf8_path.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>

namespace gasline {

namespace {

constexpr const char* kSaveFailedTitle = "ОШИБКА!";
constexpr int kPointSize = 10;
constexpr qreal kMarginMm = 12;

} // namespace

CalculationNoteWriter::CalculationNoteWriter(Shell& shell, MessageBoxes& boxes)
    : shell_(shell), boxes_(boxes) {}

NoteWriting CalculationNoteWriter::write(const CalculationNoteContent& content,
                                         const std::filesystem::path& file) {
    // The note is made in memory and put in place as the report is: whole or not at all,
    // the previous note kept on any failure, never through something that is not a file.
    QBuffer pdfBytes;
    pdfBytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pdfBytes);
        pdf.setTitle(QStringLiteral("Расчетная записка"));
        pdf.setCreator(QStringLiteral("gasline"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
        QTextDocument document;
        QFont font = document.defaultFont();
        font.setPointSize(kPointSize);
        document.setDefaultFont(font);
        // A line breaks between words only: left to break anywhere, a narrow table column
        // would take a word a letter a line.
        QTextOption wrapping = document.defaultTextOption();
        wrapping.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(wrapping);
        document.setHtml(QString::fromStdString(calculationNoteHtml(content)));
        document.print(&pdf);
    }
    const std::string fileName = utf8FromPath(file);
    const QByteArray& bytes = pdfBytes.data();
    if (const std::error_code error =
            replaceFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        boxes_.show("Не удалось сохранить расчетную записку в файл «" + fileName +
                        "»!\nПричина: " + saveFailureReason(error) + ".",
                    kSaveFailedTitle);
        return {};
    }
    return {.saved = true, .opened = shell_.open(fileName)};
}

} // namespace gasline
