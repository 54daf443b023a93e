#pragma once

// The scheme of a network: its tree drawn from the source rightward (network/scheme_layout.h),
// every section labelled with its id and length and, once computed, its design flow and size;
// a failing section red, dashed and with its status written out; a service inlet or internal
// pipe thinner than the distribution pipes. Only what is in view is
// painted, so that a network of thousands of sections scrolls and zooms smoothly.

#include "network/network.h"
#include "network/scheme_layout.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPolygonF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;
class QPen;

namespace gasline {

class NetworkSchemeView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("Схема сети");
    static inline const QString kNoTreeText = QStringLiteral("Схема появится, когда участки образуют дерево");

    explicit NetworkSchemeView(QWidget* parent = nullptr);

    // The sections as the table gives them and, once they are computed, their result (null:
    // the inputs alone, drawn while they form one tree). The zoom and the place in view stay.
    void setNetwork(const std::vector<network::NetworkSection>& sections,
                    const network::NetworkResult* result);
    // Highlights the section of table row `row` and brings it into view; −1: none.
    void selectSection(int row);
    int selectedSection() const { return selected_; }

    void zoomIn();
    void zoomOut();
    // The whole scheme in view, at most at its natural size.
    void fitToWindow();
    double zoom() const { return scale_; }

    // The whole scheme fitted into an image of `size`, for a note or a file; without the
    // selection, which is only a place on screen.
    QImage renderImage(QSize size) const;
    // The size of the picture `savePng` writes: the whole scheme at its natural size, shrunk
    // to at most kMaxImageSide on either side.
    QSize imageSize() const;
    static constexpr int kMaxImageSide = 4096; // 64 MB at most while it is encoded
    // Writes the picture as a PNG, replacing the file whole; false, with the reason in Russian
    // in `why`, when it could not, leaving nothing half-written.
    Checked<Done> savePng(const QString& path) const;

    // Where a section is drawn in the view now: from its start node through its bend to its
    // end node; empty for a section not drawn.
    QPolygonF sectionPath(int row) const;

signals:
    // A click near a section's line: it is selected, and this names its table row.
    void sectionClicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct SectionLabel {
        QString first;        // id and length
        QString second;       // design flow and size; empty before a calculation
        QString status;       // a failing section's status; empty for one that passes
        bool service = false; // an inlet or a pipe indoors, after the distribution network
    };
    struct Geometry {
        QPointF start;
        QPointF bend;
        QPointF end;
    };

    QSizeF contentSize() const;
    QPointF nodePoint(std::uint32_t node) const;
    Geometry geometry(std::size_t section) const;
    // Scheme to view: scale, then the scroll (or the centring of a scheme smaller than the view).
    QPointF offset() const;
    // `visible` in the scheme's units; the selection is the screen's, not the picture's.
    void paintScheme(QPainter& painter, const QRectF& visible, double scale, bool withSelection) const;
    // A section's line where it shows in `visible` (the scheme's units).
    void drawLine(QPainter& painter, std::size_t section, const QPen& pen, const QRectF& visible,
                  double scale) const;
    void paintSection(QPainter& painter, std::size_t section, const QRectF& visible, double scale,
                      bool withText) const;
    void paintNode(QPainter& painter, std::uint32_t node, double scale, bool withText) const;
    void setScale(double scale, QPointF anchor);
    void updateScrollBars();
    void updateDescription();
    int sectionAt(QPointF viewPoint) const;

    std::optional<network::SchemeLayout> layout_;
    std::vector<SectionLabel> labels_;
    std::vector<QString> ids_;
    std::vector<QString> nodeNames_;
    std::size_t failing_ = 0;
    bool computed_ = false;
    int selected_ = -1;
    double scale_ = 1;
};

} // namespace gasline
