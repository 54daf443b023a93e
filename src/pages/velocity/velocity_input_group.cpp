#include "pages/velocity/velocity_input_group.h"

#include "elements/numeric_edit.h"
#include "pages/page_controls.h"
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

VelocityInputGroup::VelocityInputGroup(Services& services, QWidget* parent)
    : QGroupBox(QStringLiteral("Исходные данные"), parent),
      flow_(services.values, shared_names::kFlow, kFlowStart),
      diameter_(services.values, shared_names::kDiameter, kDiameterStart),
      pressure_(services.values, shared_names::kPressure, kPressureStart) {
    setObjectName(QStringLiteral("velocityInputGroup"));
    setAccessibleName(title());
    setGeometry(5, 10, 294, 101);
    fillBackground(*this, Qt::white);

    diameterField_ =
        addCaptionedField(this, QStringLiteral("diameter"), QStringLiteral("Диаметр газопровода (мм)"),
                          QRect(5, 14, 143, 15), CaptionSize::FitText, kDiameterStart, QRect(5, 29, 140, 20));
    flowField_ = addCaptionedField(
        this, QStringLiteral("flow"), QStringLiteral("Расход газа при нормальных условиях (нм3/час)"),
        QRect(160, 34, 118, 42), CaptionSize::FixedWrapped, kFlowStart, QRect(160, 76, 110, 20));
    pressureField_ = addCaptionedField(this, QStringLiteral("pressure"),
                                       QStringLiteral("Усредненное давление газа, абсолютное в сети (МПа)"),
                                       QRect(5, 50, 153, 27), CaptionSize::FixedWrapped, kPressureStart,
                                       QRect(5, 76, 140, 20));
    // The pressure counts only at the network pressure, which a medium- or high-pressure
    // category on the diameter page switches on.
    pressureField_->setEnabled(false);

    // The diameter page hears of the new flow before the shared value changes.
    connect(flowField_, &NumericEdit::valueChanged, this, [this](const TData& value) {
        emit flowChanged(value.realValue());
        flow_.store(value);
    });
    connect(diameterField_, &NumericEdit::valueChanged, this,
            [this](const TData& value) { diameter_.store(value); });
    connect(pressureField_, &NumericEdit::valueChanged, this,
            [this](const TData& value) { pressure_.store(value); });
}

VelocityInputGroup::~VelocityInputGroup() = default;

void VelocityInputGroup::usePressure(bool atNetworkPressure) {
    pressureField_->setEnabled(atNetworkPressure);
}

void VelocityInputGroup::setPressure(double pressure) {
    // The new text is a change like a typed one: it reaches "Давление газа" even while
    // the field is disabled, so the pressure is ready when the mode switches.
    pressureField_->setFromDatum(TData::real(pressure));
}

QList<QWidget*> VelocityInputGroup::focusOrder() const {
    return {diameterField_, pressureField_, flowField_};
}

} // namespace gasline
