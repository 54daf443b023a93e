#pragma once

#include "shared/services.h"

#include <QWidget>
#include <memory>

namespace gasline {

struct PressureClass;

// The gas velocity page (second tab): the velocity, Reynolds number, pressure drop and
// specific allowable loss of a pipe of given diameter, and the report of them.
class VelocityPage : public QWidget {
    Q_OBJECT
public:
    VelocityPage(Services& services, QWidget* parent);
    ~VelocityPage() override;

    // Brings the page to the front and shows it.
    void showPage();
    // Calculates the page on its current inputs and shows what it computed; every failed
    // step shows its box. Returns whether every step computed.
    bool calculate();
    // Writes the report of the results on the page.
    void generateReport();
    bool isGeneratingReport() const;

    // The category chosen on the diameter page decides the velocity formula, the limit the
    // velocity is held against, and the pressure-drop formula and caption.
    void usePressureClass(const PressureClass& pressureClass);
    // The pressure typed on the diameter page.
    void setPressure(double pressure);

signals:
    // The print button was pressed.
    void printRequested();
    // The report was saved as `file`; `opened`: whether the shell opened it.
    void reportSaved(const QString& file, bool opened);
    // The flow field has a new number.
    void flowChanged(double flow);
    // A calculation has run on this flow, nm3/h, and diameter, mm; `computed` tells whether
    // every step did.
    void calculated(double flow, double diameter, bool computed);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
