#pragma once

#include "shared/datum.h"
#include "shared/services.h"

#include <QGroupBox>
#include <memory>

namespace gasline {

// "Результат расчета": shows the design diameter and the specific loss, brings the design
// diameter to the standard series of the chosen material, computes the gas velocity in the
// standard pipe, shows the Reynolds number and computes the pressure drop from it.
class DiameterResultGroup : public QGroupBox {
    Q_OBJECT
public:
    // What the group reads from its page (parent data 0 to 3).
    struct Inputs {
        DataPoint flow;           // m3/h at normal conditions
        DataPoint designDiameter; // the design-diameter formula's Value: Real mm, or its error datum
        DataPoint materialIndex;  // 0 steel, 1 polyethylene, -1 none
        DataPoint pressure;       // average absolute pressure, MPa
    };

    DiameterResultGroup(Services& services, Inputs inputs, QWidget* parent);
    ~DiameterResultGroup() override;

    void showDesignDiameter(const TData& diameter);         // work 0
    void showSpecificLoss(const TData& specificLoss);       // work 1
    void bringToStandardSeries(const TData& datum);         // work 2
    void useLowPressureVelocity(const TData& datum);        // work 3
    void useMediumHighPressureVelocity(const TData& datum); // work 4
    void useLowPressureDrop(const TData& datum);            // work 5
    void useMediumHighPressureDrop(const TData& datum);     // work 6
    void showReynoldsNumber(const TData& reynolds);         // work 7
    void blinkStandardDiameter(const TData& datum);         // work 8

    // Data 0 and 1: the standard diameter last chosen (Null before the first).
    TData standardDiameter() const;
    // Data 2: the specific-loss field's text.
    TData specificLossText() const;
    // Data 3: the velocity last shown, rounded to 0.01 (0 before the first).
    TData velocityValue() const;

    // The formulas, limit and captions of one pressure class.
    struct PressureClass;

    // The result fields in the order the eye reads them.
    QList<QWidget*> focusOrder() const;

signals:
    void standardDiameterWritten(const gasline::TData& text);      // event 0
    void pressureDropFormulaChosen(const gasline::TData& formula); // event 1
    void pressureDropCaptionChosen(const gasline::TData& caption); // event 2

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void useVelocityOf(const PressureClass& pressureClass);
    void usePressureDropOf(const PressureClass& pressureClass);
    void writeStandardDiameter(const TData& size);
    void showVelocity(const TData& velocity);
    void showPressureDrop(const TData& pressureDrop);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
