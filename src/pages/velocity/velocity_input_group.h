#pragma once

#include "shared/named_values.h"
#include "shared/services.h"

#include <QGroupBox>

namespace gasline {

class NumericEdit;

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
    GlobalVar flow_;
    GlobalVar diameter_;
    GlobalVar pressure_;
    NumericEdit* diameterField_ = nullptr;
    NumericEdit* pressureField_ = nullptr;
    NumericEdit* flowField_ = nullptr;
};

} // namespace gasline
