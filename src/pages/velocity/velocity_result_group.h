#pragma once

#include "shared/named_values.h"
#include "shared/services.h"

#include <QGroupBox>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gasline {

class GradientProgressBar;
class ReportBlock;
class RichTextField;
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

    GlobalVar pressureDropValue_;
    GlobalVar shownVelocity_;

    RichTextField* velocityField_ = nullptr;
    RichTextField* reynoldsField_ = nullptr;
    QLabel* pressureDropCaption_ = nullptr;
    RichTextField* specificLossField_ = nullptr;
    RichTextField* pressureDropField_ = nullptr;
    QPushButton* printButton_ = nullptr;
    GradientProgressBar* progressBar_ = nullptr;
    QLineEdit* performerField_ = nullptr;

    std::unique_ptr<ReportBlock> report_;
    std::vector<DataPoint> reportSources_; // the shared values the report prints
    std::vector<TData> reportValues_;      // their values when the generation started
};

} // namespace gasline
