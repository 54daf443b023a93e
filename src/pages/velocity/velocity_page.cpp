#include "pages/velocity/velocity_page.h"

#include "elements/flat_button.h"
#include "elements/text_resource.h"
#include "engineering/velocity_calculation.h"
#include "formula/number_text.h"
#include "pages/input_error_box.h"
#include "pages/page_controls.h"
#include "pages/velocity/velocity_input_group.h"
#include "pages/velocity/velocity_result_group.h"
#include "shared/shared_value_names.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace gasline {

struct VelocityPage::Parts {
    explicit Parts(Services& services)
        : errorBox(services.boxes, InputErrorBox::kPageTitle), flow(services.values, shared_names::kFlow),
          diameter(services.values, shared_names::kDiameter),
          pressure(services.values, shared_names::kPressure),
          density(services.values, shared_names::kDensity), length(services.values, shared_names::kLength),
          allowableLoss(services.values, shared_names::kAllowableLoss) {}

    InputErrorBox errorBox;
    // The shared values the calculation reads: this page's fields and the diameter page's.
    GlobalVar flow;
    GlobalVar diameter;
    GlobalVar pressure;
    GlobalVar density;
    GlobalVar length;
    GlobalVar allowableLoss;
    const PressureClass* pressureClass = &lowPressureClass();
    VelocityCalculation calculation;

    VelocityInputGroup* input = nullptr;
    VelocityResultGroup* results = nullptr;
};

namespace {

QPlainTextEdit* addDescription(QWidget* page) {
    auto* description = new QPlainTextEdit(loadTextResource(QStringLiteral("Str2")), page);
    description->setObjectName(QStringLiteral("description"));
    description->setGeometry(5, 115, 290, 130);
    description->setFrameShape(QFrame::NoFrame);
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The text is editable, but Tab must still move on, or a keyboard user is stuck here.
    description->setTabChangesFocus(true);
    QPalette palette = description->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Light));
    description->setPalette(palette);
    return description;
}

} // namespace

VelocityPage::VelocityPage(Services& services, QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>(services)) {
    setObjectName(QStringLiteral("velocityPage"));
    setAccessibleName(QStringLiteral("Расчет скорости газа"));
    setGeometry(0, 25, 305, 447);
    setFont(formFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    fillBackground(*this, Qt::white);

    parts_->input = new VelocityInputGroup(services, this);
    parts_->results = new VelocityResultGroup(services, this);
    QPlainTextEdit* description = addDescription(this);
    FlatButton* siteButton = addSiteButton(this, services.shell);

    connect(parts_->input, &VelocityInputGroup::flowChanged, this, &VelocityPage::flowChanged);
    connect(parts_->results, &VelocityResultGroup::printRequested, this, &VelocityPage::printRequested);
    connect(parts_->results, &VelocityResultGroup::reportSaved, this, &VelocityPage::reportSaved);

    chainFocus(parts_->input->focusOrder() + QList<QWidget*>{description, siteButton} +
               parts_->results->focusOrder());
}

VelocityPage::~VelocityPage() = default;

void VelocityPage::showPage() {
    raise();
    show();
}

bool VelocityPage::calculate() {
    Parts& p = *parts_;
    const VelocityResult result = p.calculation.calculate({
        .flow = p.flow.value(),
        .diameter = p.diameter.value(),
        .pressure = p.pressure.value(),
        .density = p.density.value(),
        .length = p.length.value(),
        .allowableLoss = p.allowableLoss.value(),
        .pressureClass = p.pressureClass,
    });
    // Every step runs whether or not the one before it computed; each failed one shows its box
    // at its place, with the fields of the later steps still as they were.
    if (result.velocity) {
        p.results->showVelocity(*result.velocity);
    } else {
        p.errorBox.show();
    }
    if (result.flow.reynolds) {
        p.results->showReynoldsNumber(*result.flow.reynolds);
    } else {
        p.errorBox.show();
    }
    if (!result.flow.frictionFactor) {
        p.errorBox.show();
    } else if (result.flow.pressureDrop) {
        p.results->addPressureDrop(*result.flow.pressureDrop);
    } else {
        p.errorBox.show();
    }
    if (result.specificLoss) {
        p.results->addSpecificLoss(*result.specificLoss);
    } else {
        p.errorBox.show();
    }
    const bool computed = result.failedSteps == 0;
    emit calculated(datumToReal(p.flow.value()), datumToReal(p.diameter.value()), computed);
    return computed;
}

void VelocityPage::generateReport() {
    parts_->results->generateReport();
}

bool VelocityPage::isGeneratingReport() const {
    return parts_->results->isGeneratingReport();
}

// A new limit colours only the next velocity shown, not the one on screen.
void VelocityPage::usePressureClass(const PressureClass& pressureClass) {
    parts_->pressureClass = &pressureClass;
    parts_->input->usePressure(pressureClass.atNetworkPressure);
    parts_->results->setPressureDropCaption(tableText(pressureClass.pressureDropCaption));
}

void VelocityPage::setPressure(double pressure) {
    parts_->input->setPressure(pressure);
}

} // namespace gasline
