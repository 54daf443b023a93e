#include "pages/velocity/velocity_result_group.h"

#include "elements/gradient_progress_bar.h"
#include "elements/rich_text_field.h"
#include "elements/text.h"
#include "elements/text_resource.h"
#include "engineering/formulas.h"
#include "formula/number_text.h"
#include "pages/input_error_box.h"
#include "pages/page_controls.h"
#include "pages/velocity/reynolds_display_block.h"
#include "pages/velocity/velocity_display_block.h"
#include "report/report_block.h"
#include "shared/shared_value_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <utility>

namespace gasline {

namespace {

// The values this group reads carry these texts until the diameter page or the input group
// writes them.
constexpr std::array<std::pair<const char*, const char*>, 6> kStartTexts{{
    {shared_names::kFlow, "1144"},
    {shared_names::kDiameter, "250"},
    {shared_names::kDensity, "0.72"},
    {shared_names::kLength, "41"},
    {shared_names::kAllowableLoss, "180"},
    {shared_names::kMaterial, "Сталь"},
}};

// Pressure drop and specific allowable loss are shown to millionths.
constexpr double kLossStep = 0.000001;

constexpr int kProgressMaximum = 28;
constexpr const char* kDateFormat = "D.M.Y";

// The report's placeholders filled straight from shared values: value point, name.
constexpr std::array<std::pair<int, const char*>, 8> kReportedValues{{
    {0, shared_names::kFlow},
    {3, shared_names::kCategory},
    {4, shared_names::kAllowableLoss},
    {5, shared_names::kPressureDrop},
    {6, shared_names::kLength},
    {7, shared_names::kDiameter},
    {8, shared_names::kMaterial},
    {10, shared_names::kShownVelocity},
}};
constexpr int kPerformerPoint = 9;
constexpr int kDatePoint = 11;

DataPoint shared(NamedValueTable& values, const char* name) {
    return GlobalVar(values, name).dataPoint();
}

struct ResultFieldLayout {
    QString name;
    QString caption;
    QRect captionGeometry;
    CaptionSize captionSize;
    QRect fieldGeometry;
};

// A caption and its result field, which starts at "0" and is named after the caption for
// assistive tools.
std::pair<QLabel*, RichTextField*> addResultField(QWidget* group, const ResultFieldLayout& layout) {
    QLabel* caption = addCaption(group, layout.caption, layout.captionGeometry, layout.captionSize);
    caption->setObjectName(layout.name + QStringLiteral("Caption"));
    auto* field = new RichTextField(group);
    field->setObjectName(layout.name + QStringLiteral("Field"));
    field->setAccessibleName(layout.caption);
    field->setGeometry(layout.fieldGeometry);
    field->setDatumText(TData::string("0"));
    return {caption, field};
}

} // namespace

VelocityResultGroup::VelocityResultGroup(Services& services, QWidget* parent)
    : QGroupBox(QStringLiteral("Результат расчета"), parent),
      pressureDropValue_(services.values, shared_names::kPressureDrop),
      reynolds_({.formula = formulas::kReynoldsNumber, .argCount = 3}, services.boxes),
      frictionFactor_({.formula = formulas::kTurbulentFrictionFactor, .argCount = 1}, services.boxes),
      pressureDrop_({.formula = formulas::kLowPressureDrop, .argCount = 6}, services.boxes),
      specificLoss_({.formula = formulas::kSpecificAllowableLoss, .argCount = 2}, services.boxes) {
    setObjectName(QStringLiteral("velocityResultGroup"));
    setAccessibleName(title());
    setGeometry(5, 275, 292, 153);
    fillBackground(*this, Qt::white);
    for (const auto& [name, text] : kStartTexts) {
        const GlobalVar startValue(services.values, name, text);
    }

    buildControls();
    velocityDisplay_ = std::make_unique<VelocityDisplayBlock>(*velocityField_, services.values);
    reynoldsDisplay_ = std::make_unique<ReynoldsDisplayBlock>(*reynoldsField_, frictionFactor_);
    connectFormulas(services);
    connectReport(services);
}

VelocityResultGroup::~VelocityResultGroup() = default;

void VelocityResultGroup::buildControls() {
    std::tie(std::ignore, velocityField_) =
        addResultField(this, {QStringLiteral("velocity"), QStringLiteral("Скорость газа (м/сек)"),
                              QRect(5, 13, 118, 17), CaptionSize::FitText, QRect(5, 27, 125, 20)});
    std::tie(std::ignore, reynoldsField_) =
        addResultField(this, {QStringLiteral("reynolds"), QStringLiteral("Число Рейнольдса"),
                              QRect(148, 13, 100, 17), CaptionSize::FitText, QRect(145, 27, 140, 20)});
    std::tie(pressureDropCaption_, pressureDropField_) = addResultField(
        this, {QStringLiteral("pressureDrop"), QStringLiteral("Падение давления на расч. длине газ-да (Па)"),
               QRect(144, 44, 139, 27), CaptionSize::FixedWrapped, QRect(144, 72, 140, 20)});
    std::tie(std::ignore, specificLossField_) =
        addResultField(this, {QStringLiteral("specificLoss"), QStringLiteral("Удельные потери (Па/м)"),
                              QRect(5, 55, 136, 12), CaptionSize::Fixed, QRect(5, 71, 125, 20)});

    printButton_ = new QPushButton(QStringLiteral("Вывод на печать"), this);
    printButton_->setObjectName(QStringLiteral("printButton"));
    printButton_->setAccessibleName(printButton_->text());
    printButton_->setGeometry(3, 95, 282, 22);
    printButton_->setFont(formFont(10));
    printButton_->setToolTip(QStringLiteral("Вывести результаты расчета на печать"));
    connect(printButton_, &QPushButton::clicked, this, [this] { emit printRequested(TData::null()); });

    progressBar_ = new GradientProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setGeometry(5, 122, 280, 20);
    progressBar_->setMaximum(kProgressMaximum);
    fillBackground(*progressBar_, Qt::white);

    // Lies beyond the right edge of the group, so it is never seen; it only names the
    // performer in the report.
    performerField_ = new QLineEdit(QStringLiteral("Velumar"), this);
    performerField_->setObjectName(QStringLiteral("performerField"));
    performerField_->setGeometry(308, 28, 125, 20);
}

void VelocityResultGroup::connectFormulas(Services& services) {
    NamedValueTable& values = services.values;
    reynolds_.connectArgument(1, shared(values, shared_names::kFlow));
    reynolds_.connectArgument(2, shared(values, shared_names::kDiameter));
    reynolds_.connectArgument(3, constantText(formulas::kKinematicViscosity));
    // The friction factor is computed from the unrounded Reynolds number; after a failed
    // Reynolds number it reads the error and fails as well.
    frictionFactor_.connectArgument(1, reynolds_.valuePoint());
    // %1, the friction factor, stays unconnected: it is the datum that comes with Calculate.
    pressureDrop_.connectArgument(2, shared(values, shared_names::kFlow));
    pressureDrop_.connectArgument(3, shared(values, shared_names::kDensity));
    pressureDrop_.connectArgument(4, shared(values, shared_names::kLength));
    pressureDrop_.connectArgument(5, shared(values, shared_names::kDiameter));
    pressureDrop_.connectArgument(6, constantText(formulas::kPressureConstant));
    specificLoss_.connectArgument(1, shared(values, shared_names::kAllowableLoss));
    specificLoss_.connectArgument(2, shared(values, shared_names::kLength));

    reynolds_.onComputed([this](const TData& reynolds) { reynoldsDisplay_->show(reynolds); });
    frictionFactor_.onComputed([this](const TData& lambda) { pressureDrop_.calculate(lambda); });
    pressureDrop_.onComputed([this](const TData& pressureDrop) { showPressureDrop(pressureDrop); });
    specificLoss_.onComputed([this](const TData& specificLoss) { showSpecificLoss(specificLoss); });
    for (MathParse* formula : {&reynolds_, &frictionFactor_, &pressureDrop_, &specificLoss_}) {
        formula->onFailed(
            [box = InputErrorBox(services.boxes, InputErrorBox::kPageTitle)](const TData&) { box.show(); });
    }
}

void VelocityResultGroup::connectReport(Services& services) {
    report_ = std::make_unique<ReportBlock>(toUtf8(loadTextResource(QStringLiteral("Str1"))), services.timers,
                                            services.shell, services.boxes);
    for (const auto& [point, name] : kReportedValues) {
        report_->connectValue(point, shared(services.values, name));
    }
    report_->connectValue(kPerformerPoint,
                          [this](const TData&) { return TData::string(toUtf8(performerField_->text())); });
    report_->connectValue(kDatePoint, [&clock = services.clock](const TData&) {
        return TData::string(formatDate(kDateFormat, clock.now()));
    });
    // The bar stops at its maximum; the generator counts one step further.
    report_->onProgress([this](const TData& step) { progressBar_->setValue(datumToInteger(step)); });
}

void VelocityResultGroup::showVelocity(const TData& velocity) {
    velocityDisplay_->show(velocity);
}

void VelocityResultGroup::generateReport(const TData& datum) {
    report_->start(datum);
}

void VelocityResultGroup::calculate(const TData& datum) {
    // Each step runs with everything it causes before the next one starts; a failed step
    // has shown its message and does not stop the ones after it.
    reynolds_.calculate(datum);
    frictionFactor_.calculate(datum);
    specificLoss_.calculate(datum);
}

void VelocityResultGroup::useLowPressureLimit() {
    velocityDisplay_->useLowPressureLimit();
}

void VelocityResultGroup::useMediumHighPressureLimit() {
    velocityDisplay_->useMediumHighPressureLimit();
}

void VelocityResultGroup::setPressureDropFormula(const TData& formula) {
    pressureDrop_.setFormula(formula);
}

void VelocityResultGroup::setPressureDropCaption(const TData& caption) {
    pressureDropCaption_->setText(datumToQString(caption));
}

QList<QWidget*> VelocityResultGroup::focusOrder() const {
    return {velocityField_,     reynoldsField_, specificLossField_,
            pressureDropField_, printButton_,   performerField_};
}

// Both the pressure drop and the specific loss keep their history: each value goes on top
// of the earlier ones, which move down out of sight.
void VelocityResultGroup::showPressureDrop(const TData& pressureDrop) {
    const TData rounded = TData::real(roundToStep(datumToReal(pressureDrop), kLossStep));
    pressureDropField_->addOnTop(datumToQString(rounded), RichTextField::kBlack);
    pressureDropValue_.store(rounded);
}

void VelocityResultGroup::showSpecificLoss(const TData& specificLoss) {
    const TData rounded = TData::real(roundToStep(datumToReal(specificLoss), kLossStep));
    specificLossField_->addOnTop(datumToQString(rounded), RichTextField::kBlack);
}

} // namespace gasline
