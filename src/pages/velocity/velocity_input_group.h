#pragma once

#include "formula/math_parse.h"
#include "shared/named_values.h"
#include "shared/services.h"

#include <QGroupBox>

namespace gasline {

class NumericEdit;

// "Исходные данные" of the velocity page: flow, diameter and network pressure, each
// published as a shared value, and the velocity computed from those shared values.
class VelocityInputGroup : public QGroupBox {
    Q_OBJECT
public:
    VelocityInputGroup(Services& services, QWidget* parent);
    ~VelocityInputGroup() override;

    // Work 0: compute the velocity; it leaves through velocityComputed.
    void calculateVelocity(const TData& datum);
    // Work 2: velocity at normal conditions; the pressure does not count.
    void useNormalConditions();
    // Work 3: velocity at the average absolute pressure of the network.
    void useNetworkPressure();
    // Work 4: the pressure field shows the datum; counts as a change of the field.
    void setPressureText(const TData& datum);

    // The focusable controls in the order the eye reads them.
    QList<QWidget*> focusOrder() const;

signals:
    // Event 0: the velocity, m/s.
    void velocityComputed(const gasline::TData& velocity);
    // Event 1: the flow field's new value, nm³/h.
    void flowChanged(const gasline::TData& value);

private:
    GlobalVar flow_;
    GlobalVar diameter_;
    GlobalVar pressure_;
    MathParse velocity_;
    NumericEdit* diameterField_ = nullptr;
    NumericEdit* pressureField_ = nullptr;
    NumericEdit* flowField_ = nullptr;
};

} // namespace gasline
