#pragma once

#include "shared/datum.h"
#include "shared/services.h"

#include <QGroupBox>
#include <memory>

namespace gasline {

// "Исходные данные": the design data of one pipeline section. It publishes the inputs that
// other containers share by name, and when a network category is chosen it refills the
// allowable loss and relabels its unit; what the category means for the formulas is the
// page's business.
class DiameterInputGroup : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kMediumHighPressureCategory = 3;

    // `allowableLossSource` (parent data 0) answers the allowable loss that belongs to the
    // chosen category.
    DiameterInputGroup(Services& services, DataPoint allowableLossSource, QWidget* parent);
    ~DiameterInputGroup() override;

    // Work 0: the flow field takes the datum's text; counts as a change of the field.
    void setFlowText(const TData& datum);

    TData categoryIndex() const;      // data 0: Integer, -1 when none chosen
    TData materialIndex() const;      // data 1: Integer, -1 when none chosen
    TData densityValue() const;       // data 2
    TData flowValue() const;          // data 3
    TData lengthValue() const;        // data 4
    TData allowableLossValue() const; // data 5
    TData pressureValue() const;      // data 6
    // Data 7: channel 0 the flow, 4 the allowable loss, 6 the length; the others give nothing.
    TData channel(const TData& request) const;

    // The input controls in the order the eye reads them.
    QList<QWidget*> focusOrder() const;

signals:
    void categoryChanged(const gasline::TData& index);            // event 0
    void materialChanged(const gasline::TData& index);            // event 1
    void lowPressureChosen(const gasline::TData& datum);          // event 2
    void mediumHighPressureChosen(const gasline::TData& datum);   // event 3
    void lowPressureFollowUp(const gasline::TData& datum);        // event 4, right after event 2
    void mediumHighPressureFollowUp(const gasline::TData& datum); // event 5, right after event 3
    void pressureChanged(const gasline::TData& value);            // event 6
    void flowChanged(const gasline::TData& value);                // event 7

private:
    void onCategoryChosen(int index);
    void onMaterialChosen(int index);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
