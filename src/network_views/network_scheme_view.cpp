#include "network_views/network_scheme_view.h"

#include "network_views/network_view_look.h"
#include "network_views/network_view_text.h"
#include "report/file_replacement.h"
#include "shared/utf8_path.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace gasline {

namespace {

// The scheme's own units, one to a pixel at 100 %.
constexpr double kColumnWidth = 220; // wide enough for "1234.5 нм³/ч · 108x4.0"
constexpr double kRowHeight = 64;    // a node's name above its line, three label lines below
constexpr double kMargin = 24;
constexpr double kBend = 24;       // a section hanging below its start bends down this far along
constexpr double kNameWidth = 150; // of a node's name, right of the node
constexpr double kNameHeight = 16;
constexpr double kLabelDepth = 46; // of a section's label lines below its line
constexpr double kLabelInset = 8;
constexpr double kNodeRadius = 4;
constexpr double kSourceRadius = 7;
constexpr double kSourceLeastPixels = 4;
constexpr double kLineWidth = 2; // pixels, at any zoom
constexpr double kServiceLineWidth = 1;

// Small enough to fit a chain or a fan of 100 000 sections into a window.
constexpr double kMinScale = 1e-5;
constexpr double kMaxScale = 4;
constexpr double kZoomStep = 1.25;
// Below this the labels would be specks: the lines and nodes are drawn alone.
constexpr double kTextScale = 0.45;
constexpr double kHitDistance = 6; // view pixels from a section's line that still click it

double distanceToSegment(QPointF point, QPointF a, QPointF b) {
    const QPointF along = b - a;
    const double lengthSquared = QPointF::dotProduct(along, along);
    const double t =
        lengthSquared > 0 ? std::clamp(QPointF::dotProduct(point - a, along) / lengthSquared, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * along;
    return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

// The fractions of the segment a→b from which to which it lies in `area`; none outside it.
std::optional<std::pair<double, double>> insideFractions(QPointF a, QPointF b, const QRectF& area) {
    const QPointF along = b - a;
    const double p[] = {-along.x(), along.x(), -along.y(), along.y()};
    const double q[] = {a.x() - area.left(), area.right() - a.x(), a.y() - area.top(), area.bottom() - a.y()};
    double from = 0;
    double to = 1;
    for (int side = 0; side < 4; ++side) {
        if (p[side] == 0) {
            if (q[side] < 0) {
                return std::nullopt;
            }
        } else if (p[side] < 0) {
            from = std::max(from, q[side] / p[side]);
        } else {
            to = std::min(to, q[side] / p[side]);
        }
    }
    return from <= to ? std::optional(std::pair(from, to)) : std::nullopt;
}

// Draws the segment a→b only where it shows in `visible`: the rasteriser walks a line's
// whole length, and a branch may hang thousands of rows below its start. A dashed pen
// starts where its dashes would be on the whole line, so that they stay put as the view
// scrolls.
void drawVisiblePart(QPainter& painter, QPointF a, QPointF b, const QRectF& visible, QPen pen, double scale) {
    const auto inside = insideFractions(a, b, visible);
    if (!inside) {
        return;
    }
    const QPointF along = b - a;
    if (pen.style() != Qt::SolidLine) {
        // In pen widths, on the screen.
        pen.setDashOffset(inside->first * std::hypot(along.x(), along.y()) * scale / pen.widthF());
    }
    painter.setPen(pen);
    painter.drawLine(a + inside->first * along, a + inside->second * along);
}

QPen linePen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
    pen.setCosmetic(true); // as thick at any zoom
    return pen;
}

} // namespace

NetworkSchemeView::NetworkSchemeView(QWidget* parent) : QAbstractScrollArea(parent) {
    setAccessibleName(kName);
    setFocusPolicy(Qt::StrongFocus);
    setFont(formFont());
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    horizontalScrollBar()->setSingleStep(static_cast<int>(kMargin));
    verticalScrollBar()->setSingleStep(static_cast<int>(kMargin));
    updateDescription();
}

void NetworkSchemeView::setNetwork(const std::vector<network::NetworkSection>& sections,
                                   const network::NetworkResult* result) {
    // A result of other sections (the table changed since) is no result for these.
    computed_ = result != nullptr && result->sections.size() == sections.size();
    layout_ =
        network::layoutScheme(sections, computed_ ? std::string_view(result->source) : std::string_view());
    labels_.clear();
    ids_.clear();
    nodeNames_.clear();
    failing_ = 0;
    if (layout_) {
        labels_.reserve(sections.size());
        ids_.reserve(sections.size());
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const network::NetworkSection& s = sections[i];
            ids_.push_back(QString::fromStdString(s.id));
            SectionLabel label;
            label.service = s.part == network::SectionPart::Service;
            label.first = (s.id.empty() ? QString() : ids_.back() + QStringLiteral(" · ")) +
                          roundedText(s.length, 2) + QStringLiteral(" м");
            if (computed_) {
                const network::SectionResult& r = result->sections[i];
                label.second = roundedText(r.designFlow, 1) + QStringLiteral(" нм³/ч");
                if (r.pipe != nullptr) {
                    label.second += QStringLiteral(" · ") + QString::fromStdString(r.pipe->size);
                }
                if (r.status != network::SectionStatus::Ok) {
                    label.status = QString::fromStdString(std::string(network::statusText(r.status)));
                    ++failing_;
                }
            }
            labels_.push_back(std::move(label));
        }
        nodeNames_.reserve(layout_->tree.nodeNames.size());
        for (const std::string& name : layout_->tree.nodeNames) {
            nodeNames_.push_back(QString::fromStdString(name));
        }
        nodeNames_[layout_->tree.source] += QStringLiteral(" — источник");
    }
    if (selected_ >= static_cast<int>(labels_.size())) {
        selected_ = -1;
    }
    updateScrollBars();
    updateDescription();
    viewport()->update();
}

void NetworkSchemeView::selectSection(int row) {
    selected_ = row >= 0 && row < static_cast<int>(labels_.size()) ? row : -1;
    if (selected_ >= 0) {
        const Geometry g = geometry(static_cast<std::size_t>(selected_));
        const QPointF middle = (g.bend + g.end) / 2 * scale_;
        const QRectF inView(QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value()),
                            QSizeF(viewport()->size()));
        if (!inView.contains(middle)) {
            horizontalScrollBar()->setValue(static_cast<int>(middle.x() - viewport()->width() / 2.0));
            verticalScrollBar()->setValue(static_cast<int>(middle.y() - viewport()->height() / 2.0));
        }
    }
    updateDescription();
    viewport()->update();
}

void NetworkSchemeView::zoomIn() {
    setScale(scale_ * kZoomStep, QRectF(viewport()->rect()).center());
}

void NetworkSchemeView::zoomOut() {
    setScale(scale_ / kZoomStep, QRectF(viewport()->rect()).center());
}

void NetworkSchemeView::fitToWindow() {
    const QSizeF content = contentSize();
    const QSizeF view = viewport()->size();
    setScale(std::min({view.width() / content.width(), view.height() / content.height(), 1.0}),
             QRectF(viewport()->rect()).center());
}

QImage NetworkSchemeView::renderImage(QSize size) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.setFont(font());
    if (!layout_) {
        painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, kNoTreeText);
        return image;
    }
    const QSizeF content = contentSize();
    const double scale = std::clamp(
        std::min(size.width() / content.width(), size.height() / content.height()), 0.0, kMaxScale);
    painter.translate((size.width() - content.width() * scale) / 2,
                      (size.height() - content.height() * scale) / 2);
    painter.scale(scale, scale);
    paintScheme(painter, QRectF(QPointF(), content), scale, false);
    return image;
}

QSize NetworkSchemeView::imageSize() const {
    if (!layout_) {
        return {480, 120};
    }
    const QSizeF natural = contentSize();
    const double shrink = std::min({1.0, kMaxImageSide / natural.width(), kMaxImageSide / natural.height()});
    return {std::max(1, static_cast<int>(natural.width() * shrink)),
            std::max(1, static_cast<int>(natural.height() * shrink))};
}

Checked<Done> NetworkSchemeView::savePng(const QString& path) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!renderImage(imageSize()).save(&buffer, "PNG")) {
        return Fault{.line = 0, .message = "не удалось составить изображение PNG"};
    }
    const std::error_code error =
        replaceFile(pathFromUtf8(path.toStdString()),
                    std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (error) {
        return Fault{.line = 0, .message = saveFailureReason(error)};
    }
    return Done{};
}

QPolygonF NetworkSchemeView::sectionPath(int row) const {
    if (row < 0 || row >= static_cast<int>(labels_.size())) {
        return {};
    }
    const Geometry g = geometry(static_cast<std::size_t>(row));
    const QPointF shift = offset();
    return QPolygonF({g.start * scale_ + shift, g.bend * scale_ + shift, g.end * scale_ + shift});
}

void NetworkSchemeView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), kWhite);
    if (!layout_) {
        painter.drawText(viewport()->rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap,
                         kNoTreeText);
        return;
    }
    const QPointF shift = offset();
    painter.translate(shift);
    painter.scale(scale_, scale_);
    const QRectF exposed = event->rect();
    paintScheme(painter, QRectF((exposed.topLeft() - shift) / scale_, exposed.size() / scale_), scale_, true);
}

void NetworkSchemeView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void NetworkSchemeView::mousePressEvent(QMouseEvent* event) {
    const int row = event->button() == Qt::LeftButton ? sectionAt(event->position()) : -1;
    if (row < 0) {
        return;
    }
    selected_ = row;
    updateDescription();
    viewport()->update();
    emit sectionClicked(row);
}

// The press chose the section; the release ends the click here rather than going on to the
// window around.
void NetworkSchemeView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void NetworkSchemeView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    setScale(event->angleDelta().y() > 0 ? scale_ * kZoomStep : scale_ / kZoomStep, event->position());
    event->accept();
}

void NetworkSchemeView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: // "+" without Shift on most layouts
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void NetworkSchemeView::scrollContentsBy(int, int) {
    viewport()->update();
}

QSizeF NetworkSchemeView::contentSize() const {
    if (!layout_) {
        return {1, 1};
    }
    return {2 * kMargin + (layout_->columnCount - 1) * kColumnWidth + kNameWidth,
            2 * kMargin + kNameHeight + (layout_->rowCount - 1) * kRowHeight + kLabelDepth};
}

QPointF NetworkSchemeView::nodePoint(std::uint32_t node) const {
    return {kMargin + layout_->column[node] * kColumnWidth,
            kMargin + kNameHeight + layout_->row[node] * kRowHeight};
}

NetworkSchemeView::Geometry NetworkSchemeView::geometry(std::size_t section) const {
    const QPointF start = nodePoint(layout_->tree.from[section]);
    const QPointF end = nodePoint(layout_->tree.to[section]);
    return {start, QPointF(start.x() + kBend, end.y()), end};
}

QPointF NetworkSchemeView::offset() const {
    const QSizeF content = contentSize() * scale_;
    const QSizeF view = viewport()->size();
    return {content.width() < view.width() ? (view.width() - content.width()) / 2
                                           : -horizontalScrollBar()->value(),
            content.height() < view.height() ? (view.height() - content.height()) / 2
                                             : -verticalScrollBar()->value()};
}

void NetworkSchemeView::paintScheme(QPainter& painter, const QRectF& visible, double scale,
                                    bool withSelection) const {
    const bool withText = scale >= kTextScale;
    // Far out, smoothing only greys the lines and costs the most when every section is in view.
    painter.setRenderHint(QPainter::Antialiasing, withText);
    const auto seen = [&](std::size_t section) {
        const Geometry g = geometry(section);
        return QRectF(g.start.x() - kSourceRadius, std::min(g.start.y(), g.end.y()) - kNameHeight,
                      g.end.x() - g.start.x() + 2 * kSourceRadius,
                      std::abs(g.end.y() - g.start.y()) + kNameHeight + kLabelDepth)
            .intersects(visible);
    };
    // Lines a little past the edges, so that their caps do not show there.
    const QRectF around = visible.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    if (withSelection && selected_ >= 0 && seen(static_cast<std::size_t>(selected_))) {
        drawLine(painter, static_cast<std::size_t>(selected_), linePen(kSelectionColour, 9), around, scale);
    }
    for (std::size_t section = 0; section < labels_.size(); ++section) {
        if (seen(section)) {
            paintSection(painter, section, around, scale, withText);
        }
    }
    // Nodes smaller than a pixel would only blot the lines; the source stays marked.
    const bool nodesShow = kNodeRadius * scale >= 1;
    for (std::uint32_t node = 0; node < nodeNames_.size(); ++node) {
        if (!nodesShow && node != layout_->tree.source) {
            continue;
        }
        const QPointF at = nodePoint(node);
        if (QRectF(at.x() - kSourceRadius, at.y() - kNameHeight - kSourceRadius,
                   kNameWidth + 2 * kSourceRadius, kNameHeight + 2 * kSourceRadius)
                .intersects(visible)) {
            paintNode(painter, node, scale, withText);
        }
    }
}

void NetworkSchemeView::drawLine(QPainter& painter, std::size_t section, const QPen& pen,
                                 const QRectF& visible, double scale) const {
    const Geometry g = geometry(section);
    drawVisiblePart(painter, g.start, g.bend, visible, pen, scale);
    drawVisiblePart(painter, g.bend, g.end, visible, pen, scale);
}

void NetworkSchemeView::paintSection(QPainter& painter, std::size_t section, const QRectF& visible,
                                     double scale, bool withText) const {
    const SectionLabel& label = labels_[section];
    const bool fails = !label.status.isEmpty();
    // The inlets and the pipes indoors are the branches' thin ends, as on a drawing.
    const double width = label.service ? kServiceLineWidth : kLineWidth;
    drawLine(painter, section,
             fails ? linePen(kFailingColour, width + 1, Qt::DashLine) : linePen(kSectionColour, width),
             visible, scale);
    if (!withText) {
        return;
    }
    const Geometry g = geometry(section);
    const QFontMetricsF metrics(painter.font());
    const double labelWidth = g.end.x() - g.bend.x() - 2 * kLabelInset;
    QPointF line(g.bend.x() + kLabelInset, g.end.y() + 3 + metrics.ascent());
    painter.setPen(Qt::black);
    for (const QString* text : {&label.first, &label.second, &label.status}) {
        if (text->isEmpty()) {
            continue;
        }
        if (text == &label.status) {
            painter.setPen(kFailingColour);
        }
        painter.drawText(line, metrics.elidedText(*text, Qt::ElideRight, labelWidth));
        line.ry() += metrics.height();
    }
}

void NetworkSchemeView::paintNode(QPainter& painter, std::uint32_t node, double scale, bool withText) const {
    const QPointF at = nodePoint(node);
    const bool source = node == layout_->tree.source;
    painter.setPen(linePen(kSectionColour, source ? 2 : 1.5));
    painter.setBrush(source ? kSectionColour : kWhite);
    // The source is found at any zoom.
    const double radius = source ? std::max(kSourceRadius, kSourceLeastPixels / scale) : kNodeRadius;
    painter.drawEllipse(at, radius, radius);
    painter.setBrush(Qt::NoBrush);
    if (!withText) {
        return;
    }
    const QFont plain = painter.font();
    if (source) {
        QFont bold = plain;
        bold.setBold(true);
        painter.setFont(bold);
    }
    const QFontMetricsF metrics(painter.font());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(at.x() + radius + 2, at.y() - radius - metrics.descent()),
                     metrics.elidedText(nodeNames_[node], Qt::ElideRight, kNameWidth - radius));
    painter.setFont(plain);
}

void NetworkSchemeView::setScale(double scale, QPointF anchor) {
    const QPointF schemePoint = (anchor - offset()) / scale_;
    scale_ = std::clamp(scale, kMinScale, kMaxScale);
    updateScrollBars();
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(schemePoint.x() * scale_ - anchor.x())));
    verticalScrollBar()->setValue(static_cast<int>(std::lround(schemePoint.y() * scale_ - anchor.y())));
    viewport()->update();
}

void NetworkSchemeView::updateScrollBars() {
    const QSizeF content = contentSize() * scale_;
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0,
                                    std::max(0, static_cast<int>(std::ceil(content.width())) - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0,
                                  std::max(0, static_cast<int>(std::ceil(content.height())) - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void NetworkSchemeView::updateDescription() {
    if (!layout_) {
        setAccessibleDescription(kNoTreeText);
        return;
    }
    QString text = countText(labels_.size(), "участок", "участка", "участков") + QStringLiteral(", ") +
                   countText(layout_->rowCount, "конец", "конца", "концов") + QStringLiteral("; источник ") +
                   quotedName(QString::fromStdString(layout_->tree.nodeNames[layout_->tree.source]));
    if (!computed_) {
        text += QStringLiteral("; не рассчитана");
    } else if (failing_ > 0) {
        text += QStringLiteral("; не проходят: ") + QString::number(failing_);
    } else {
        text += QStringLiteral("; все участки проходят");
    }
    if (selected_ >= 0) {
        text += QStringLiteral("; выбран участок ") + quotedName(ids_[static_cast<std::size_t>(selected_)]);
    }
    setAccessibleDescription(text);
}

int NetworkSchemeView::sectionAt(QPointF viewPoint) const {
    if (!layout_) {
        return -1;
    }
    const QPointF point = (viewPoint - offset()) / scale_;
    double nearest = kHitDistance / scale_;
    int found = -1;
    for (std::size_t section = 0; section < labels_.size(); ++section) {
        const Geometry g = geometry(section);
        const double distance =
            std::min(distanceToSegment(point, g.start, g.bend), distanceToSegment(point, g.bend, g.end));
        if (distance < nearest) {
            nearest = distance;
            found = static_cast<int>(section);
        }
    }
    return found;
}

} // namespace gasline
