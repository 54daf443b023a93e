#pragma once

// The pressure profile of a computed network along its most demanding path, from the source
// to the end with the least margin (network/network_paths.h): the loss (low pressure, Pa) or
// the absolute pressure (medium/high, MPa) against the distance from the source, with the
// line it may not cross and the sections' ids along the way. A low-pressure path that ends in
// service inlets or internal pipes has a second line: the distribution budget and theirs
// together, which their end may reach.

#include "network/network.h"
#include "network/network_paths.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace gasline {

class NetworkProfileView : public QWidget {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("Профиль давления");
    static inline const QString kNoProfileText = QStringLiteral("Профиль появится после расчета сети");

    explicit NetworkProfileView(QWidget* parent = nullptr);

    // `result` null or not the result of `sections`: no profile, only a line saying why.
    void setNetwork(const std::vector<network::NetworkSection>& sections,
                    const network::NetworkResult* result, const network::NetworkSettings& settings);
    const network::PressureProfile& profile() const { return profile_; }

    QImage renderImage(QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paint(QPainter& painter, const QRect& area) const;
    void updateDescription();

    network::PressureProfile profile_;
    QString source_;
    std::vector<QString> ids_;  // of the path's sections
    std::vector<bool> failing_; // of the path's sections
    // The end's margins of each budget (low pressure, a path through service sections).
    double margin_ = 0;
    double serviceMargin_ = 0;
};

} // namespace gasline
