#pragma once

#include "shared/services.h"

#include <QGroupBox>
#include <memory>

namespace gasline {

// "Исходные данные" of the velocity page: flow, diameter and network pressure, each
// published as a shared value, which the page's calculation reads.
class VelocityInputGroup : public QGroupBox {
    Q_OBJECT
public:
    VelocityInputGroup(Services& services, QWidget* parent);
    ~VelocityInputGroup() override;

    // The pressure counts only at the network pressure; otherwise its field is disabled.
    void usePressure(bool atNetworkPressure);
    // The pressure field shows the number; counts as a change of the field.
    void setPressure(double pressure);

    // The focusable controls in the order the eye reads them.
    QList<QWidget*> focusOrder() const;

signals:
    // The flow field's new number, nm³/h.
    void flowChanged(double flow);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
