#pragma once

#include "engineering/pipe_kind.h"
#include "shared/services.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

namespace gasline {

struct DiameterReadings;
struct DiameterResult;
struct PressureClass;

// The pipeline diameter page (first tab): the design diameter of a section, its standard
// size, and the velocity, Reynolds number and pressure drop in the standard pipe.
class DiameterPage : public QWidget {
    Q_OBJECT
public:
    DiameterPage(Services& services, QWidget* parent);
    ~DiameterPage() override;

    // Brings the page to the front and shows it.
    void showPage();
    // Calculates the page on its current inputs, shows what it computed and the boxes of
    // what failed, and blinks the standard diameter.
    void calculate();
    // The flow field takes the number (counts as a change of the field).
    void setFlow(double flow);
    // What the inputs hold now, as the calculation reads them.
    DiameterReadings readings() const;

signals:
    // A category was chosen: its pressure class decides the velocity formula, the velocity
    // limit and the pressure-drop formula and caption.
    void pressureClassChosen(const gasline::PressureClass& pressureClass);
    // The pressure field has a new number.
    void pressureChanged(double pressure);
    // A calculation has run on `readings`: the standard size it reached, mm, or, when it
    // reached none or failed after it, the first failed step in words.
    void calculated(double standardDiameterMm, const QString& failure);

private:
    void applyCategory(int category);
    void showDerivedResults(const DiameterResult& result, const std::function<void()>& showBox);
    void applyMaterial(std::optional<PipeKind> material);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
