#pragma once

#include "engineering/section_calculation.h"
#include "shared/services.h"

#include <QGroupBox>
#include <memory>

namespace gasline {

// "Исходные данные": the design data of one pipeline section. It publishes the inputs that
// other containers share by name; what a chosen category or material means for the
// calculation is the page's business.
class DiameterInputGroup : public QGroupBox {
    Q_OBJECT
public:
    DiameterInputGroup(Services& services, QWidget* parent);
    ~DiameterInputGroup() override;

    // The flow field takes the number; counts as a change of the field.
    void setFlow(double flow);
    // A chosen category refills the allowable loss with its start value (a change of the
    // field like any other), relabels its unit and makes the pressure usable.
    void applyCategory(int category);

    // What the calculation reads from the fields and the shared values they feed.
    DiameterReadings readings() const;

    // The input controls in the order the eye reads them.
    QList<QWidget*> focusOrder() const;

signals:
    void categoryChanged(int category);
    void materialChanged(std::optional<PipeKind> material);
    void pressureChanged(double pressure);

private:
    void onCategoryChosen(int index);
    void onMaterialChosen(int index);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
