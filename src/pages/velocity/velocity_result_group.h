#pragma once

#include "formula/math_parse.h"
#include "shared/named_values.h"
#include "shared/services.h"

#include <QGroupBox>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace gasline {

class GradientProgressBar;
class ReportBlock;
class ReynoldsDisplayBlock;
class RichTextField;
class VelocityDisplayBlock;

// "Результат расчета" of the velocity page: the velocity against its limit, the Reynolds
// number, the pressure drop over the design length and the specific allowable loss, and
// the print button with the report generator that reads these results.
class VelocityResultGroup : public QGroupBox {
    Q_OBJECT
public:
    VelocityResultGroup(Services& services, QWidget* parent);
    ~VelocityResultGroup() override;

    // Work 0: show the velocity, m/s.
    void showVelocity(const TData& velocity);
    // Work 1: generate the report.
    void generateReport(const TData& datum);
    // Work 2: Reynolds number, friction factor, pressure drop and specific allowable loss.
    void calculate(const TData& datum);
    // Work 3: a low-pressure category was chosen on the diameter page.
    void useLowPressureLimit();
    // Work 4: the medium/high-pressure category was chosen on the diameter page.
    void useMediumHighPressureLimit();
    // Work 5: a String datum becomes the pressure-drop formula; other kinds are ignored.
    void setPressureDropFormula(const TData& formula);
    // Work 6: the pressure-drop caption shows the datum as text.
    void setPressureDropCaption(const TData& caption);

    // The focusable controls in the order the eye reads them.
    QList<QWidget*> focusOrder() const;

signals:
    // Event 0: the print button was clicked.
    void printRequested(const gasline::TData& datum);

private:
    void buildControls();
    void connectFormulas(Services& services);
    void connectReport(Services& services);
    void showPressureDrop(const TData& pressureDrop);
    void showSpecificLoss(const TData& specificLoss);

    GlobalVar pressureDropValue_;
    MathParse reynolds_;
    MathParse frictionFactor_;
    MathParse pressureDrop_;
    MathParse specificLoss_;

    RichTextField* velocityField_ = nullptr;
    RichTextField* reynoldsField_ = nullptr;
    QLabel* pressureDropCaption_ = nullptr;
    RichTextField* specificLossField_ = nullptr;
    RichTextField* pressureDropField_ = nullptr;
    QPushButton* printButton_ = nullptr;
    GradientProgressBar* progressBar_ = nullptr;
    QLineEdit* performerField_ = nullptr;

    std::unique_ptr<VelocityDisplayBlock> velocityDisplay_;
    std::unique_ptr<ReynoldsDisplayBlock> reynoldsDisplay_;
    std::unique_ptr<ReportBlock> report_;
};

} // namespace gasline
