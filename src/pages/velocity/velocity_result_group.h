#pragma once

#include "shared/services.h"

#include <QGroupBox>
#include <memory>

namespace gasline {

struct VelocityResult;

// "Результат расчета" of the velocity page: the velocity against its limit, the Reynolds
// number, the pressure drop over the design length and the specific allowable loss, and
// the print button with the report generator that reads these results.
class VelocityResultGroup : public QGroupBox {
    Q_OBJECT
public:
    VelocityResultGroup(Services& services, QWidget* parent);
    ~VelocityResultGroup() override;

    // Shows what the calculation computed and keeps the shown velocity and the pressure drop
    // for the report; a step that failed leaves its field as it was.
    void show(const VelocityResult& result);
    void setPressureDropCaption(const QString& caption);

    void generateReport();
    bool isGeneratingReport() const;

    // The focusable controls in the order the eye reads them.
    QList<QWidget*> focusOrder() const;

signals:
    void printRequested();

private:
    void buildControls();
    void connectReport(Services& services);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
