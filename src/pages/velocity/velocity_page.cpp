#include "pages/velocity/velocity_page.h"

#include "elements/flat_button.h"
#include "elements/text_resource.h"
#include "pages/page_controls.h"
#include "pages/velocity/velocity_input_group.h"
#include "pages/velocity/velocity_result_group.h"

#include <QApplication>
#include <QPlainTextEdit>

namespace gasline {

struct VelocityPage::Parts {
    VelocityInputGroup* input = nullptr;
    VelocityResultGroup* results = nullptr;
    // The diameter page offers its data here; no calculation of this page reads it.
    DataPoint diameterChannels;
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
    : QWidget(parent), parts_(std::make_unique<Parts>()) {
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

    connect(parts_->input, &VelocityInputGroup::velocityComputed, parts_->results,
            &VelocityResultGroup::showVelocity);
    connect(parts_->input, &VelocityInputGroup::flowChanged, this, &VelocityPage::flowChanged);
    connect(parts_->results, &VelocityResultGroup::printRequested, this, &VelocityPage::printRequested);

    chainFocus(parts_->input->focusOrder() + QList<QWidget*>{description, siteButton} +
               parts_->results->focusOrder());
}

VelocityPage::~VelocityPage() = default;

void VelocityPage::showPage() {
    raise();
    show();
}

void VelocityPage::generateReport(const TData& datum) {
    parts_->results->generateReport(datum);
}

// The category chosen on the diameter page decides both the velocity formula and the limit
// the velocity is held against.
void VelocityPage::useLowPressure(const TData&) {
    parts_->input->useNormalConditions();
    parts_->results->useLowPressureLimit();
}

void VelocityPage::useMediumHighPressure(const TData&) {
    parts_->input->useNetworkPressure();
    parts_->results->useMediumHighPressureLimit();
}

void VelocityPage::setPressureText(const TData& datum) {
    parts_->input->setPressureText(datum);
}

void VelocityPage::setPressureDropFormula(const TData& datum) {
    parts_->results->setPressureDropFormula(datum);
}

// The results follow whether or not the velocity could be computed.
void VelocityPage::calculate(const TData& datum) {
    parts_->input->calculateVelocity(datum);
    parts_->results->calculate(datum);
}

void VelocityPage::setPressureDropCaption(const TData& datum) {
    parts_->results->setPressureDropCaption(datum);
}

void VelocityPage::setDiameterChannels(DataPoint bundle) {
    parts_->diameterChannels = std::move(bundle);
}

} // namespace gasline
