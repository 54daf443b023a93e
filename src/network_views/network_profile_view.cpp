#include "network_views/network_profile_view.h"

#include "network_views/network_view_look.h"
#include "network_views/network_view_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace gasline {

namespace {

constexpr int kTargetTicks = 6;
constexpr int kPaDecimals = 1;
constexpr int kMPaDecimals = 4;

// An axis from `low` to `high` in steps of 1, 2 or 5 times a power of ten, its ends on steps.
struct Axis {
    double low;
    double high;
    double step;
    int decimals; // enough for the step

    Axis(double from, double to) {
        if (!(to > from)) {
            to = from + std::max(1.0, std::abs(from));
        }
        const double raw = (to - from) / kTargetTicks;
        const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
        const double leading = raw / magnitude;
        step = (leading < 1.5 ? 1 : leading < 3 ? 2 : leading < 7 ? 5 : 10) * magnitude;
        low = std::floor(from / step) * step;
        high = std::ceil(to / step) * step;
        decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
    }
    std::vector<double> ticks() const {
        std::vector<double> out;
        const int count = static_cast<int>(std::lround((high - low) / step));
        for (int i = 0; i <= count; ++i) {
            out.push_back(low + i * step);
        }
        return out;
    }
};

QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    return QPen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
}

} // namespace

NetworkProfileView::NetworkProfileView(QWidget* parent) : QWidget(parent) {
    setAccessibleName(kName);
    setFont(formFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 200);
    updateDescription();
}

void NetworkProfileView::setNetwork(const std::vector<network::NetworkSection>& sections,
                                    const network::NetworkResult* result,
                                    const network::NetworkSettings& settings) {
    profile_ = result != nullptr ? network::worstPathProfile(sections, *result, settings)
                                 : network::PressureProfile{};
    source_ = result != nullptr ? QString::fromStdString(result->source) : QString();
    ids_.clear();
    failing_.clear();
    for (const std::size_t i : profile_.sections) {
        ids_.push_back(QString::fromStdString(sections[i].id));
        failing_.push_back(result->sections[i].status != network::SectionStatus::Ok);
    }
    if (const network::EndResult* end = result != nullptr ? network::worstEnd(*result) : nullptr) {
        margin_ = end->margin;
        serviceMargin_ = end->serviceMargin;
    }
    updateDescription();
    update();
}

QImage NetworkProfileView::renderImage(QSize size) const {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(font());
    paint(painter, image.rect());
    return image;
}

void NetworkProfileView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect());
}

void NetworkProfileView::paint(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, kWhite);
    painter.setPen(Qt::black);
    if (profile_.sections.empty()) {
        painter.drawText(area.adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, kNoProfileText);
        return;
    }
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const bool low = profile_.low;
    const int decimals = low ? kPaDecimals : kMPaDecimals;
    const QString unit = low ? QStringLiteral("Па") : QStringLiteral("МПа");

    const auto [lowest, highest] = std::minmax_element(profile_.level.begin(), profile_.level.end());
    const Axis x(0, profile_.distance.back());
    const double withService = profile_.allowableWithService;
    const double top = std::max({*highest, profile_.allowable, withService});
    const Axis y(std::min({*lowest, profile_.allowable, low ? 0.0 : *lowest}), top + (low ? 0.05 * top : 0));
    // Room for the title and the unit above, the tick figures left, and below the tick
    // figures, the sections' ids and the axis' title.
    const QRectF plot =
        QRectF(area).adjusted(metrics.horizontalAdvance(QStringLiteral("0.00000")) + 12, 2.5 * line + 8,
                              -metrics.horizontalAdvance(QStringLiteral("00")), -(3 * line + 12));
    const auto toX = [&](double distance) {
        return plot.left() + (distance - x.low) / (x.high - x.low) * plot.width();
    };
    const auto toY = [&](double level) {
        return plot.bottom() - (level - y.low) / (y.high - y.low) * plot.height();
    };

    const QString title = (low ? QStringLiteral("Потери давления") : QStringLiteral("Абсолютное давление")) +
                          QStringLiteral(" от источника ") + quotedName(source_) +
                          QStringLiteral(" до конца ") + quotedName(QString::fromStdString(profile_.end)) +
                          QStringLiteral(" с наименьшим запасом");
    painter.drawText(QRectF(area.left(), area.top() + 4, area.width(), line), Qt::AlignHCenter,
                     metrics.elidedText(title, Qt::ElideRight, area.width() - 8));
    painter.drawText(QRectF(area.left() + 4, plot.top() - line - 4, plot.width(), line), Qt::AlignLeft,
                     low ? QStringLiteral("Потери, Па") : QStringLiteral("Давление абс., МПа"));

    // The grid with its figures.
    for (const double tick : y.ticks()) {
        painter.setPen(pen(QColor(225, 225, 225), 1));
        painter.drawLine(QPointF(plot.left(), toY(tick)), QPointF(plot.right(), toY(tick)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), toY(tick) - line / 2, plot.left() - area.left() - 6, line),
                         Qt::AlignRight | Qt::AlignVCenter, roundedText(tick, y.decimals));
    }
    for (const double tick : x.ticks()) {
        painter.setPen(pen(QColor(225, 225, 225), 1));
        painter.drawLine(QPointF(toX(tick), plot.top()), QPointF(toX(tick), plot.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(toX(tick) - 50, plot.bottom() + 4, 100, line), Qt::AlignHCenter,
                         roundedText(tick, x.decimals));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2 * line + 8, plot.width(), line), Qt::AlignHCenter,
                     QStringLiteral("Расстояние от источника, м"));

    // The sections along the way: their bounds and, where there is room, their ids.
    const double idsTop = plot.bottom() + line + 6;
    painter.setPen(pen(kSectionColour, 1));
    painter.drawLine(QPointF(plot.left(), idsTop), QPointF(plot.left(), idsTop + line));
    for (std::size_t k = 0; k < ids_.size(); ++k) {
        const double from = toX(profile_.distance[k]);
        const double to = toX(profile_.distance[k + 1]);
        painter.setPen(pen(kSectionColour, 1));
        painter.drawLine(QPointF(to, idsTop), QPointF(to, idsTop + line));
        if (metrics.horizontalAdvance(ids_[k]) + 4 < to - from) {
            painter.setPen(failing_[k] ? kFailingColour : kSectionColour);
            painter.drawText(QRectF(from, idsTop, to - from, line), Qt::AlignHCenter, ids_[k]);
        }
    }

    // The line the level may not cross, crisp so that it reads as a rule, not a curve.
    const double allowableY = std::round(toY(profile_.allowable));
    painter.setPen(pen(kAllowableColour, 2, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), allowableY), QPointF(plot.right(), allowableY));
    const QString allowableText =
        (low ? QStringLiteral("допустимые потери ") : QStringLiteral("допустимое наименьшее ")) +
        roundedText(profile_.allowable, decimals) + QLatin1Char(' ') + unit;
    painter.drawText(QRectF(plot.left(), allowableY - line - 2, plot.width() - 4, line), Qt::AlignRight,
                     allowableText);
    if (withService > 0) {
        // The service sections' end may go on to this line; left, so that its label clears the
        // distribution line's however close the two are.
        const double serviceY = std::round(toY(withService));
        painter.setPen(pen(kAllowableColour, 2, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), serviceY), QPointF(plot.right(), serviceY));
        painter.drawText(QRectF(plot.left() + 4, serviceY - line - 2, plot.width() - 8, line), Qt::AlignLeft,
                         QStringLiteral("допустимые потери с вводом ") + roundedText(withService, decimals) +
                             QLatin1Char(' ') + unit);
    }

    painter.setPen(pen(Qt::black, 1));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    painter.setRenderHint(QPainter::Antialiasing);
    for (std::size_t k = 0; k < ids_.size(); ++k) {
        painter.setPen(failing_[k] ? pen(kFailingColour, 3, Qt::DashLine) : pen(kSectionColour, 2));
        painter.drawLine(QPointF(toX(profile_.distance[k]), toY(profile_.level[k])),
                         QPointF(toX(profile_.distance[k + 1]), toY(profile_.level[k + 1])));
    }
    painter.setPen(pen(kSectionColour, 1.5));
    painter.setBrush(kWhite);
    for (std::size_t k = 0; k < profile_.level.size(); ++k) {
        painter.drawEllipse(QPointF(toX(profile_.distance[k]), toY(profile_.level[k])), 3, 3);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void NetworkProfileView::updateDescription() {
    if (profile_.sections.empty()) {
        setAccessibleDescription(kNoProfileText);
        return;
    }
    const bool low = profile_.low;
    const int decimals = low ? kPaDecimals : kMPaDecimals;
    const QString unit = low ? QStringLiteral(" Па") : QStringLiteral(" МПа");
    const auto figure = [&](double value) { return roundedText(value, decimals) + unit; };
    const double last = profile_.level.back();
    const double margin = low ? profile_.allowable - last : last - profile_.allowable;
    QString text = (low ? QStringLiteral("Потери давления") : QStringLiteral("Абсолютное давление")) +
                   QStringLiteral(" от источника ") + quotedName(source_);
    if (!low) {
        text += QStringLiteral(" (") + figure(profile_.level.front()) + QLatin1Char(')');
    }
    text += QStringLiteral(" до конца ") + quotedName(QString::fromStdString(profile_.end)) +
            QStringLiteral(" с наименьшим запасом: ") +
            countText(profile_.sections.size(), "участок", "участка", "участков") + QStringLiteral(", ") +
            roundedText(profile_.distance.back(), 2) + QStringLiteral(" м; ") +
            (low ? QStringLiteral("потери в конце ") + figure(last) + QStringLiteral(", допустимые ")
                 : QStringLiteral("давление в конце ") + figure(last) +
                       QStringLiteral(", допустимое наименьшее ")) +
            figure(profile_.allowable) + QStringLiteral(", запас ") +
            figure(profile_.allowableWithService > 0 ? margin_ : margin);
    if (profile_.allowableWithService > 0) {
        // Each part keeps to its own budget: the distribution loss to the first, the service
        // sections' loss to theirs.
        text += QStringLiteral("; с вводом допустимые ") + figure(profile_.allowableWithService) +
                QStringLiteral(", запас во вводе ") + figure(serviceMargin_);
    }
    setAccessibleDescription(text);
}

} // namespace gasline
