#include "check/note_pdf.h"

#include "report/file_replacement.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>

namespace gasline {

namespace {

constexpr int kPointSize = 10;
constexpr qreal kMarginMm = 12;

} // namespace

std::string writeNotePdf(const NotePdf& note, const std::filesystem::path& file) {
    QBuffer pdfBytes;
    pdfBytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&pdfBytes);
        pdf.setTitle(note.title);
        pdf.setCreator(QStringLiteral("gasline"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), note.orientation,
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
        for (const NotePicture& picture : note.pictures) {
            document.addResource(QTextDocument::ImageResource, QUrl(QString::fromStdString(picture.name)),
                                 picture.image);
        }
        document.setHtml(QString::fromStdString(note.html));
        // Without a page size of its own the document is paginated by the printer, which
        // numbers the pages.
        document.print(&pdf);
    }
    const QByteArray& bytes = pdfBytes.data();
    if (const std::error_code error =
            replaceFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        return saveFailureReason(error);
    }
    return {};
}

} // namespace gasline
