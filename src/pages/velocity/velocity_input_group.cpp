#include "pages/velocity/velocity_input_group.h"

#include "elements/numeric_edit.h"
#include "pages/page_controls.h"
#include "shared/named_values.h"
#include "shared/shared_value_names.h"

#include <QLabel>

namespace gasline {

namespace {

constexpr const char* kFlowStart = "1144";
constexpr const char* kDiameterStart = "250";
constexpr const char* kPressureStart = "0.325";

// A caption and the numeric field below or beside it; the field is named after the caption
// for assistive tools.
NumericEdit* addCaptionedField(QWidget* group, const QString& name, const QString& caption,
                               const QRect& captionGeometry, CaptionSize captionSize,
                               const QString& startText, const QRect& fieldGeometry) {
    addCaption(group, caption, captionGeometry, captionSize)->setObjectName(name + QStringLiteral("Caption"));
    auto* field = new NumericEdit(startText, group);
    field->setObjectName(name + QStringLiteral("Field"));
    field->setAccessibleName(caption);
    field->setGeometry(fieldGeometry);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, kInputGreen);
    field->setPalette(palette);
    return field;
}

} // namespace

struct VelocityInputGroup::Parts {
    Parts(Services& services, QWidget* group)
        : flow(services.values, shared_names::kFlow, kFlowStart),
          diameter(services.values, shared_names::kDiameter, kDiameterStart),
          pressure(services.values, shared_names::kPressure, kPressureStart) {
        diameterField = addCaptionedField(group, QStringLiteral("diameter"),
                                          QStringLiteral("Диаметр газопровода (мм)"), QRect(5, 14, 143, 15),
                                          CaptionSize::FitText, kDiameterStart, QRect(5, 29, 140, 20));
        flowField = addCaptionedField(
            group, QStringLiteral("flow"), QStringLiteral("Расход газа при нормальных условиях (нм3/час)"),
            QRect(160, 34, 118, 42), CaptionSize::FixedWrapped, kFlowStart, QRect(160, 76, 110, 20));
        pressureField = addCaptionedField(
            group, QStringLiteral("pressure"),
            QStringLiteral("Усредненное давление газа, абсолютное в сети (МПа)"), QRect(5, 50, 153, 27),
            CaptionSize::FixedWrapped, kPressureStart, QRect(5, 76, 140, 20));
        // The pressure counts only at the network pressure, which a medium- or high-pressure
        // category on the diameter page switches on.
        pressureField->setEnabled(false);
    }

    GlobalVar flow;
    GlobalVar diameter;
    GlobalVar pressure;
    NumericEdit* diameterField = nullptr;
    NumericEdit* flowField = nullptr;
    NumericEdit* pressureField = nullptr;
};

VelocityInputGroup::VelocityInputGroup(Services& services, QWidget* parent)
    : QGroupBox(QStringLiteral("Исходные данные"), parent) {
    setObjectName(QStringLiteral("velocityInputGroup"));
    setAccessibleName(title());
    setGeometry(5, 10, 294, 101);
    fillBackground(*this, Qt::white);
    parts_ = std::make_unique<Parts>(services, this);
    Parts& p = *parts_;

    // The diameter page hears of the new flow before the shared value changes.
    connect(p.flowField, &NumericEdit::valueChanged, this, [this, &p](const TData& value) {
        emit flowChanged(value.realValue());
        p.flow.store(value);
    });
    connect(p.diameterField, &NumericEdit::valueChanged, this,
            [&p](const TData& value) { p.diameter.store(value); });
    connect(p.pressureField, &NumericEdit::valueChanged, this,
            [&p](const TData& value) { p.pressure.store(value); });
}

VelocityInputGroup::~VelocityInputGroup() = default;

void VelocityInputGroup::usePressure(bool atNetworkPressure) {
    parts_->pressureField->setEnabled(atNetworkPressure);
}

void VelocityInputGroup::setPressure(double pressure) {
    // The new text is a change like a typed one: it reaches "Давление газа" even while
    // the field is disabled, so the pressure is ready when the mode switches.
    parts_->pressureField->setFromDatum(TData::real(pressure));
}

QList<QWidget*> VelocityInputGroup::focusOrder() const {
    return {parts_->diameterField, parts_->pressureField, parts_->flowField};
}

} // namespace gasline
