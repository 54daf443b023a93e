#pragma once

#include "shared/services.h"

#include <QGroupBox>
#include <memory>

namespace gasline {

struct RoundedResult;

// "Результат расчета" of the velocity page: the velocity against its limit, the Reynolds
// number, the pressure drop over the design length and the specific allowable loss, and
// the print button with the report generator that reads these results.
class VelocityResultGroup : public QGroupBox {
    Q_OBJECT
public:
    VelocityResultGroup(Services& services, QWidget* parent);
    ~VelocityResultGroup() override;

    // What one calculation computed, step by step; the shown velocity and the pressure drop
    // are kept for the report. A step that failed leaves its field as it was.
    void showVelocity(const RoundedResult& velocity);
    void showReynoldsNumber(const RoundedResult& reynolds);
    void addPressureDrop(double pressureDrop);
    void addSpecificLoss(double specificLoss);
    void setPressureDropCaption(const QString& caption);

    void generateReport();
    bool isGeneratingReport() const;

    // The focusable controls in the order the eye reads them.
    QList<QWidget*> focusOrder() const;

signals:
    void printRequested();
    // The report was saved as `file`; `opened`: whether the shell opened it.
    void reportSaved(const QString& file, bool opened);

private:
    void buildControls();
    void connectReport(Services& services);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace gasline
