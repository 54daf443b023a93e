#include "pages/diameter/diameter_result_group.h"

#include "elements/numeric_edit.h"
#include "elements/rich_text_field.h"
#include "elements/text.h"
#include "engineering/formulas.h"
#include "engineering/pipe_materials.h"
#include "formula/math_parse.h"
#include "formula/number_text.h"
#include "pages/diameter/blink_block.h"
#include "pages/diameter/velocity_limit_block.h"
#include "pages/input_error_box.h"
#include "pages/page_controls.h"
#include "shared/named_values.h"
#include "shared/shared_value_names.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace gasline {

// Everything that changes with the network's pressure class.
struct DiameterResultGroup::PressureClass {
    const char* velocityFormula;
    const char* velocityLimit;
    const char* specificLossCaption;
    const char* pressureDropFormula;
    const char* pressureDropCaption;
};

namespace {

constexpr DiameterResultGroup::PressureClass kLowPressure{
    formulas::kVelocityAtNormalConditions,
    formulas::kLowPressureVelocityLimit,
    "Удельные потери (Па/м)",
    formulas::kLowPressureDrop,
    "Падение давления на расч. длине газ-да (Па)",
};

// Gas at the average pressure rather than at normal conditions; the drop is P1² − P2².
constexpr DiameterResultGroup::PressureClass kMediumHighPressure{
    formulas::kVelocityAtNetworkPressure,
    formulas::kMediumHighPressureVelocityLimit,
    "Удельные потери (МПа/м)",
    formulas::kMediumHighPressureDrop,
    "Падение давления на расч. длине газ-да (МПа2)",
};

constexpr const char* kDesignDiameterCaption = "Расчетный диаметр (мм)";
constexpr const char* kStandardDiameterCaption = "Стандарт. диаметр (мм)";
constexpr const char* kVelocityCaption = "Скорость газа (м/сек)";
constexpr const char* kReynoldsCaption = "Число Рейнольдса";

void styleResultField(QLineEdit* field, const QRect& geometry, const char* caption, const char* hint) {
    field->setReadOnly(true);
    placeControl(field, geometry, QString::fromUtf8(caption), kResultBlue, hint);
}

RichTextField* addRichField(QWidget* parent, const QRect& geometry, const char* caption, const char* hint) {
    auto* field = new RichTextField(parent);
    field->setDatumText(TData::string("0"));
    placeControl(field, geometry, QString::fromUtf8(caption), kResultBlue, hint);
    return field;
}

TData fieldText(const QLineEdit* field) {
    return TData::string(toUtf8(field->text()));
}

} // namespace

struct DiameterResultGroup::Parts {
    Parts(Services& services, Inputs inputsIn, QWidget* group)
        : inputs(std::move(inputsIn)), errorBox(services.boxes, InputErrorBox::kResultsTitle),
          densityValue(services.values, shared_names::kDensity, "0.72"),
          lengthValue(services.values, shared_names::kLength),
          specificLossValue(services.values, shared_names::kPressureDrop),
          velocityFormula({.formula = formulas::kVelocityBeforeCategoryChoice, .argCount = 3},
                          services.boxes),
          frictionFactorFormula({.formula = formulas::kTurbulentFrictionFactor, .argCount = 1},
                                services.boxes),
          pressureDropFormula({.formula = kLowPressure.pressureDropFormula, .argCount = 6}, services.boxes) {
        addCaption(group, QString::fromUtf8(kDesignDiameterCaption), {5, 15, 132, 12},
                   CaptionSize::FixedWrapped);
        designDiameterField = new NumericEdit(QStringLiteral("0"), group);
        styleResultField(designDiameterField, {5, 30, 130, 20}, kDesignDiameterCaption,
                         "Расчетный диаметр газопровода");
        addCaption(group, QString::fromUtf8(kStandardDiameterCaption), {5, 58, 125, 17}, CaptionSize::Fixed);
        standardDiameterField = new QLineEdit(QStringLiteral("0"), group);
        styleResultField(standardDiameterField, {4, 71, 130, 20}, kStandardDiameterCaption,
                         "Расчетный диаметр газопровода приведенный к стандартному ряду");
        specificLossCaption = addCaption(group, QString::fromUtf8(kLowPressure.specificLossCaption),
                                         {2, 100, 136, 12}, CaptionSize::FixedWrapped);
        specificLossField = new QLineEdit(QStringLiteral("0"), group);
        styleResultField(specificLossField, {4, 115, 130, 20}, kLowPressure.specificLossCaption,
                         "Удельные потери давления: для сетей низкого давления^Р (Па/м), для "
                         "сетей среднего и высокого давлений ^Р (МПа/м)");
        addCaption(group, QString::fromUtf8(kVelocityCaption), {143, 15, 115, 15}, CaptionSize::Fixed);
        velocityField = addRichField(group, {142, 31, 140, 20}, kVelocityCaption,
                                     "Расчетная скорость газа газопровода из стандартного ряда");
        addCaption(group, QString::fromUtf8(kReynoldsCaption), {143, 57, 100, 17}, CaptionSize::Fixed);
        reynoldsField = addRichField(group, {142, 71, 140, 20}, kReynoldsCaption, nullptr);
        pressureDropCaption = addCaption(group, QString::fromUtf8(kLowPressure.pressureDropCaption),
                                         {142, 89, 147, 27}, CaptionSize::FixedWrapped);
        pressureDropField =
            addRichField(group, {142, 116, 140, 20}, kLowPressure.pressureDropCaption, nullptr);

        blink = std::make_unique<BlinkBlock>(
            services.timers, [this](bool enabled) { standardDiameterField->setEnabled(enabled); });
    }

    Inputs inputs;
    InputErrorBox errorBox;
    GlobalVar densityValue;
    GlobalVar lengthValue;
    GlobalVar specificLossValue;

    TData standardDiameter; // the standard diameter store
    TData velocityValue = TData::real(0);
    VelocityLimitBlock velocityLimit;
    MathParse velocityFormula;
    int reynoldsColour = RichTextField::kBlack;
    MathParse frictionFactorFormula;
    MathParse pressureDropFormula;
    std::unique_ptr<BlinkBlock> blink;

    NumericEdit* designDiameterField = nullptr;
    QLineEdit* standardDiameterField = nullptr;
    QLabel* specificLossCaption = nullptr;
    QLineEdit* specificLossField = nullptr;
    RichTextField* velocityField = nullptr;
    RichTextField* reynoldsField = nullptr;
    QLabel* pressureDropCaption = nullptr;
    RichTextField* pressureDropField = nullptr;
};

DiameterResultGroup::DiameterResultGroup(Services& services, Inputs inputs, QWidget* parent)
    : QGroupBox(QStringLiteral("Результат расчета"), parent),
      parts_(std::make_unique<Parts>(services, std::move(inputs), this)) {
    styleGroupBox(this, {5, 275, 292, 152});
    Parts& p = *parts_;

    p.velocityFormula.connectArgument(1, p.inputs.flow);
    p.velocityFormula.connectArgument(2, [&p](const TData&) { return p.standardDiameter; });
    p.velocityFormula.connectArgument(3, p.inputs.pressure);
    p.velocityFormula.onComputed([this](const TData& v) { showVelocity(v); });
    p.velocityFormula.onFailed([&p](const TData&) { p.errorBox.show(); });

    // The friction factor is taken from the Reynolds number as the field shows it.
    p.frictionFactorFormula.connectArgument(
        1, [&p](const TData&) { return TData::string(toUtf8(p.reynoldsField->firstLine())); });
    // Argument 1 of the pressure drop stays unconnected: λ arrives with the request.
    p.frictionFactorFormula.onComputed(
        [&p](const TData& lambda) { p.pressureDropFormula.calculate(lambda); });
    p.frictionFactorFormula.onFailed([&p](const TData&) { p.errorBox.show(); });

    p.pressureDropFormula.connectArgument(2, p.inputs.flow);
    p.pressureDropFormula.connectArgument(3, p.densityValue.dataPoint());
    p.pressureDropFormula.connectArgument(4, p.lengthValue.dataPoint());
    p.pressureDropFormula.connectArgument(5,
                                          [&p](const TData&) { return fieldText(p.standardDiameterField); });
    p.pressureDropFormula.connectArgument(6, constantText(formulas::kPressureConstant));
    p.pressureDropFormula.onComputed([this](const TData& drop) { showPressureDrop(drop); });
    p.pressureDropFormula.onFailed([&p](const TData&) { p.errorBox.show(); });

    p.specificLossCaption->installEventFilter(this);
}

// The caption outlives the parts by a moment; it must not reach them on its way out.
DiameterResultGroup::~DiameterResultGroup() {
    parts_->specificLossCaption->removeEventFilter(this);
}

void DiameterResultGroup::showDesignDiameter(const TData& diameter) {
    parts_->designDiameterField->setFromDatum(TData::real(roundToStep(datumToReal(diameter), 0.01)));
}

void DiameterResultGroup::showSpecificLoss(const TData& specificLoss) {
    parts_->specificLossField->setText(
        datumToQString(TData::real(roundToStep(datumToReal(specificLoss), 0.000001))));
}

void DiameterResultGroup::bringToStandardSeries(const TData&) {
    Parts& p = *parts_;
    const PipeMaterial* material = pipeMaterialAt(datumToInteger(p.inputs.materialIndex(TData{})));
    if (!material) {
        return; // no material chosen: nothing to bring, nothing to complain about
    }
    const TData designDiameter = p.inputs.designDiameter(TData{});
    const SeriesRow* row = designDiameter.kind() == DataKind::Real
                               ? findSeriesRow(material->series(), designDiameter.realValue())
                               : nullptr;
    if (row) {
        writeStandardDiameter(TData::string(std::string(row->text)));
        return;
    }
    // A design diameter beyond the series has no standard size. Keeping the earlier one
    // would let the flow regime of this calculation work on a diameter of another one, so
    // the store is emptied and the user told. (A failed design diameter was already reported
    // by the page.)
    if (designDiameter.kind() == DataKind::Real) {
        p.standardDiameter = TData{};
        p.errorBox.show();
    }
}

void DiameterResultGroup::writeStandardDiameter(const TData& size) {
    Parts& p = *parts_;
    p.standardDiameter = size;
    p.standardDiameterField->setText(datumToQString(size));
    // Every write counts as a change of the field, also when the size stays the same, so
    // the velocity is computed on each calculation.
    p.velocityFormula.calculate(size);
    emit standardDiameterWritten(fieldText(p.standardDiameterField));
}

void DiameterResultGroup::showVelocity(const TData& velocity) {
    Parts& p = *parts_;
    const double rounded = roundToStep(velocity.realValue(), 0.01);
    p.velocityValue = TData::real(rounded);
    const int colour = p.velocityLimit.judge(rounded);
    p.velocityField->clearText();
    p.velocityField->addOnTop(datumToQString(p.velocityValue), colour);
}

void DiameterResultGroup::useLowPressureVelocity(const TData&) {
    useVelocityOf(kLowPressure);
}
void DiameterResultGroup::useMediumHighPressureVelocity(const TData&) {
    useVelocityOf(kMediumHighPressure);
}
void DiameterResultGroup::useLowPressureDrop(const TData&) {
    usePressureDropOf(kLowPressure);
}
void DiameterResultGroup::useMediumHighPressureDrop(const TData&) {
    usePressureDropOf(kMediumHighPressure);
}

void DiameterResultGroup::useVelocityOf(const PressureClass& pressureClass) {
    parts_->velocityFormula.setFormulaText(pressureClass.velocityFormula);
    parts_->velocityLimit.setLimit(pressureClass.velocityLimit);
}

void DiameterResultGroup::usePressureDropOf(const PressureClass& pressureClass) {
    Parts& p = *parts_;
    p.specificLossCaption->setText(QString::fromUtf8(pressureClass.specificLossCaption));
    p.pressureDropFormula.setFormulaText(pressureClass.pressureDropFormula);
    emit pressureDropFormulaChosen(TData::string(pressureClass.pressureDropFormula));
    emit pressureDropCaptionChosen(TData::string(pressureClass.pressureDropCaption));
    p.pressureDropCaption->setText(QString::fromUtf8(pressureClass.pressureDropCaption));
}

void DiameterResultGroup::showReynoldsNumber(const TData& reynolds) {
    Parts& p = *parts_;
    const double value = datumToReal(reynolds);
    const bool turbulent = value > formulas::kReynoldsThreshold;
    p.reynoldsColour = turbulent ? RichTextField::kRed : RichTextField::kBlack;
    p.frictionFactorFormula.setFormulaText(turbulent ? formulas::kTurbulentFrictionFactor
                                                     : formulas::kSmoothPipeFrictionFactor);
    p.reynoldsField->clearText();
    p.reynoldsField->addOnTop(datumToQString(reynolds), p.reynoldsColour);
    p.frictionFactorFormula.calculate(reynolds);
}

void DiameterResultGroup::showPressureDrop(const TData& pressureDrop) {
    // Never cleared: the newest drop goes on top of the earlier ones.
    parts_->pressureDropField->addOnTop(
        datumToQString(TData::real(roundToStep(pressureDrop.realValue(), 0.000001))), RichTextField::kBlack);
}

void DiameterResultGroup::blinkStandardDiameter(const TData&) {
    parts_->blink->start();
}

TData DiameterResultGroup::standardDiameter() const {
    return parts_->standardDiameter;
}
TData DiameterResultGroup::specificLossText() const {
    return fieldText(parts_->specificLossField);
}
TData DiameterResultGroup::velocityValue() const {
    return parts_->velocityValue;
}

QList<QWidget*> DiameterResultGroup::focusOrder() const {
    const Parts& p = *parts_;
    return {p.designDiameterField, p.velocityField,     p.standardDiameterField,
            p.reynoldsField,       p.specificLossField, p.pressureDropField};
}

bool DiameterResultGroup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parts_->specificLossCaption && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        parts_->specificLossValue.store(TData{});
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace gasline
