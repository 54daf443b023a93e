#include "notes/note_pdf.h"

#include "report/file_replacement.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIODevice>
#include <QMarginsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QUrl>
#include <ostream>

namespace gasline::notes {

namespace {

constexpr int kPointSize = 10;
constexpr qreal kMarginMm = 12;
// Each page's text keeps 2 cm from the printable area's edges, the page number in that
// margin under the text's lower right corner.
constexpr qreal kTextMarginCm = 2;

// The PDF's bytes, straight into the new file beside the target: a long note is never held
// whole in memory. A failed write is recorded by the file replacement and reported at commit.
class StreamDevice : public QIODevice {
public:
    explicit StreamDevice(std::ostream& out) : out_(out) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        return out_.write(data, static_cast<std::streamsize>(size)) ? size : -1;
    }

private:
    std::ostream& out_;
};

// Sets parts of a note one after the other on the pages of one PDF, numbering the pages on.
class PageSetter {
public:
    PageSetter(QPdfWriter& pdf, const NotePdf& note) : pdf_(pdf), note_(note), painter_(&pdf) {}

    bool active() const { return painter_.isActive(); }
    int pages() const { return pages_; }

    // Lays out one part on pages of its own and draws them.
    void set(const std::string& html) {
        QTextDocument document;
        QFont font = document.defaultFont();
        font.setPointSize(kPointSize);
        document.setDefaultFont(font);
        // A line breaks between words only: left to break anywhere, a narrow table column
        // would take a word a letter a line.
        QTextOption wrapping = document.defaultTextOption();
        wrapping.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(wrapping);
        for (const NotePicture& picture : note_.pictures) {
            document.addResource(QTextDocument::ImageResource, QUrl(QString::fromStdString(picture.name)),
                                 picture.image);
        }
        document.documentLayout()->setPaintDevice(&pdf_);
        document.setHtml(QString::fromStdString(html));

        // Margins in the units of a screen of the usual resolution; the layout scales them to
        // the PDF's own.
        const qreal sourceDpi = screenDpi();
        const int margin = static_cast<int>(kTextMarginCm / 2.54 * sourceDpi);
        QTextFrameFormat frame = document.rootFrame()->frameFormat();
        frame.setMargin(margin);
        document.rootFrame()->setFrameFormat(frame);
        const QRectF body(0, 0, pdf_.width(), pdf_.height());
        const qreal dpi = pdf_.logicalDpiY();
        const qreal deviceMargin = margin * dpi / sourceDpi;
        const QPointF numberAt(body.width() - deviceMargin, body.height() - deviceMargin +
                                                                QFontMetrics(font, &pdf_).ascent() +
                                                                5 * dpi / 72.0);
        document.setPageSize(body.size());

        for (int page = 0; page < document.pageCount(); ++page) {
            if (pages_ > 0) {
                pdf_.newPage();
            }
            ++pages_;
            drawPage(document, page, body, numberAt, font);
        }
    }

    void end() { painter_.end(); }

private:
    static qreal screenDpi() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    }

    void drawPage(const QTextDocument& document, int page, const QRectF& body, const QPointF& numberAt,
                  const QFont& font) {
        painter_.save();
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter_.translate(body.left(), body.top() - view.top());
        painter_.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter_, context);

        painter_.setClipping(false);
        painter_.setFont(font);
        const QString number = QString::number(pages_);
        painter_.drawText(qRound(numberAt.x() - painter_.fontMetrics().horizontalAdvance(number)),
                          qRound(numberAt.y() + view.top()), number);
        painter_.restore();
    }

    QPdfWriter& pdf_;
    const NotePdf& note_;
    QPainter painter_;
    int pages_ = 0;
};

} // namespace

NotePdfOutcome writeNotePdf(const NotePdf& note, const std::filesystem::path& file,
                            const NoteProgress& progress) {
    FileReplacement replacement(file);
    if (const std::error_code error = replacement.open()) {
        return {.failure = saveFailureReason(error)};
    }
    bool cancelled = false;
    int pages = 0;
    {
        StreamDevice device(replacement.stream());
        QPdfWriter pdf(&device);
        pdf.setTitle(note.title);
        pdf.setCreator(QStringLiteral("gasline"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), note.orientation,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
        PageSetter setter(pdf, note);
        if (!setter.active()) {
            return {.failure = "не удалось начать документ PDF"};
        }
        NoteDocument document([&](const std::string& html, std::size_t rowsSoFar) {
            setter.set(html);
            cancelled = progress && !progress(rowsSoFar, note.rowCount);
            return !cancelled;
        });
        note.compose(document);
        document.endPart();
        setter.end();
        pages = setter.pages();
    }
    if (cancelled) {
        return {.saved = false, .cancelled = true, .failure = {}};
    }
    if (pages == 0) {
        return {.failure = "в записке нет ни одной страницы"};
    }
    if (const std::error_code error = replacement.commit()) {
        return {.failure = saveFailureReason(error)};
    }
    return {.saved = true, .cancelled = false, .failure = {}};
}

} // namespace gasline::notes
