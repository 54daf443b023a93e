#pragma once

#include "shared/datum.h"
#include "shared/services.h"

#include <QWidget>

namespace gasline {

// The gas velocity page (second tab). Its public slots are the page's work points,
// its signals the event points; the main window wires them to the diameter page.
class VelocityPage : public QWidget {
    Q_OBJECT
public:
    VelocityPage(Services& services, QWidget* parent);
    ~VelocityPage() override;

    // Work 0: bring the page to the front and show it.
    void showPage();
    // Work 2: generate the report (after the diameter page has calculated).
    void generateReport(const TData& datum);
    // Work 4: a low-pressure category was chosen on the diameter page.
    void useLowPressure(const TData& datum);
    // Work 5: the medium/high-pressure category was chosen on the diameter page.
    void useMediumHighPressure(const TData& datum);
    // Work 6: the pressure typed on the diameter page.
    void setPressureText(const TData& datum);
    // Work 8: the pressure-drop formula chosen on the diameter page.
    void setPressureDropFormula(const TData& datum);
    // Work 9: Calculate pressed while this tab is selected.
    void calculate(const TData& datum);
    // Work 10: the pressure-drop caption chosen on the diameter page.
    void setPressureDropCaption(const TData& datum);
    // Parent data 0: the diameter page's channel bundle. Nothing on this page reads it.
    void setDiameterChannels(DataPoint bundle);

signals:
    // Event 0: the print button was pressed.
    void printRequested(const gasline::TData& datum);
    // Event 1: the flow field has a new value.
    void flowChanged(const gasline::TData& value);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
