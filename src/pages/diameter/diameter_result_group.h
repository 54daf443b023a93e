#pragma once

#include "shared/services.h"

#include <QGroupBox>
#include <memory>
#include <string>

namespace gasline {

struct PressureClass;
struct RoundedResult;

// "Результат расчета": the design diameter, the specific loss, the standard diameter, the
// gas velocity in the standard pipe, the Reynolds number and the pressure drop, as one
// calculation of the page computed them; the standard diameter blinks after each one.
class DiameterResultGroup : public QGroupBox {
    Q_OBJECT
public:
    DiameterResultGroup(Services& services, QWidget* parent);
    ~DiameterResultGroup() override;

    // What one calculation computed, step by step; a step that failed or was not reached
    // leaves its field as it was.
    void showSpecificLoss(const std::string& text);
    void showDesignDiameter(const std::string& text);
    // A standard size, or the series' warning in its place.
    void showStandardDiameter(const std::string& text);
    void showVelocity(const RoundedResult& velocity);
    void showReynoldsNumber(const RoundedResult& reynolds);
    void addPressureDrop(double pressureDrop);
    void blinkStandardDiameter();
    // The captions of the specific loss and the pressure drop name the class's units.
    void usePressureClass(const PressureClass& pressureClass);

    // The result fields in the order the eye reads them.
    QList<QWidget*> focusOrder() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
