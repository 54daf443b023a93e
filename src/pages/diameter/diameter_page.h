#pragma once

#include "shared/datum.h"
#include "shared/services.h"

#include <QWidget>

namespace gasline {

// The pipeline diameter page (first tab). Its public methods are the page's work
// points, its signals the event points; the main window wires them to the velocity page.
class DiameterPage : public QWidget {
    Q_OBJECT
public:
    DiameterPage(Services& services, QWidget* parent);
    ~DiameterPage() override;

    // Work 0: bring the page to the front and show it.
    void showPage();
    // Work 1 and work 3: run the page's full calculation.
    void calculate(const TData& datum);
    // Work 2: put a value into the flow field (counts as a change of the field).
    void setFlowText(const TData& datum);
    // Data 0: the channel bundle offered to the velocity page.
    DataPoint channelBundle() const;

signals:
    void standardDiameterWritten(const gasline::TData& text);      // event 0
    void reynoldsNumberComputed(const gasline::TData& value);      // event 1
    void lowPressureChosen(const gasline::TData& datum);           // event 2
    void mediumHighPressureChosen(const gasline::TData& datum);    // event 3
    void pressureChanged(const gasline::TData& value);             // event 4
    void flowChanged(const gasline::TData& value);                 // event 5
    void pressureDropFormulaChosen(const gasline::TData& formula); // event 6
    void categorySequenceFinished(const gasline::TData& datum);    // event 7
    void calculationFinished(const gasline::TData& datum);         // event 8
    void pressureDropCaptionChosen(const gasline::TData& caption); // event 9

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
