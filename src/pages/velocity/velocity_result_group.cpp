#include "pages/velocity/velocity_result_group.h"

#include "elements/gradient_progress_bar.h"
#include "elements/rich_text_field.h"
#include "elements/text.h"
#include "elements/text_resource.h"
#include "engineering/rounded_result.h"
#include "formula/number_text.h"
#include "pages/page_controls.h"
#include "report/report_block.h"
#include "shared/named_values.h"
#include "shared/shared_value_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <utility>
#include <vector>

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

// The field is cleared and takes the value as plain text; that text, read back, is added on
// top in the colour of the value against its limit. Only that first line shows; the plain
// copy stays below it. Returns the text read back.
QString showRoundedResult(RichTextField& field, const RoundedResult& result) {
    field.clearText();
    field.setDatumText(TData::real(result.value));
    const QString shown = field.content();
    field.addOnTop(shown, resultColour(result.overLimit));
    return shown;
}

// Both the pressure drop and the specific loss keep their history: each value goes on top
// of the earlier ones, which move down out of sight.
void addToHistory(RichTextField& field, double rounded) {
    field.addOnTop(QString::fromStdString(realToText(rounded)), resultColour(false));
}

} // namespace

struct VelocityResultGroup::Parts {
    explicit Parts(Services& services)
        : pressureDropValue(services.values, shared_names::kPressureDrop),
          shownVelocity(services.values, shared_names::kShownVelocity) {}

    GlobalVar pressureDropValue;
    GlobalVar shownVelocity;

    RichTextField* velocityField = nullptr;
    RichTextField* reynoldsField = nullptr;
    QLabel* pressureDropCaption = nullptr;
    RichTextField* specificLossField = nullptr;
    RichTextField* pressureDropField = nullptr;
    QPushButton* printButton = nullptr;
    GradientProgressBar* progressBar = nullptr;
    QLineEdit* performerField = nullptr;

    std::unique_ptr<ReportBlock> report;
    std::vector<DataPoint> reportSources; // the shared values the report prints
    std::vector<TData> reportValues;      // their values when the generation started
};

VelocityResultGroup::VelocityResultGroup(Services& services, QWidget* parent)
    : QGroupBox(QStringLiteral("Результат расчета"), parent), parts_(std::make_unique<Parts>(services)) {
    setObjectName(QStringLiteral("velocityResultGroup"));
    setAccessibleName(title());
    setGeometry(5, 275, 292, 153);
    fillBackground(*this, Qt::white);
    for (const auto& [name, text] : kStartTexts) {
        const GlobalVar startValue(services.values, name, text);
    }

    buildControls();
    connectReport(services);
}

VelocityResultGroup::~VelocityResultGroup() = default;

void VelocityResultGroup::buildControls() {
    std::tie(std::ignore, parts_->velocityField) =
        addResultField(this, {QStringLiteral("velocity"), QStringLiteral("Скорость газа (м/сек)"),
                              QRect(5, 13, 118, 17), CaptionSize::FitText, QRect(5, 27, 125, 20)});
    std::tie(std::ignore, parts_->reynoldsField) =
        addResultField(this, {QStringLiteral("reynolds"), QStringLiteral("Число Рейнольдса"),
                              QRect(148, 13, 100, 17), CaptionSize::FitText, QRect(145, 27, 140, 20)});
    std::tie(parts_->pressureDropCaption, parts_->pressureDropField) = addResultField(
        this, {QStringLiteral("pressureDrop"), QStringLiteral("Падение давления на расч. длине газ-да (Па)"),
               QRect(144, 44, 139, 27), CaptionSize::FixedWrapped, QRect(144, 72, 140, 20)});
    std::tie(std::ignore, parts_->specificLossField) =
        addResultField(this, {QStringLiteral("specificLoss"), QStringLiteral("Удельные потери (Па/м)"),
                              QRect(5, 55, 136, 12), CaptionSize::Fixed, QRect(5, 71, 125, 20)});

    parts_->printButton = new QPushButton(QStringLiteral("Вывод на печать"), this);
    parts_->printButton->setObjectName(QStringLiteral("printButton"));
    parts_->printButton->setAccessibleName(parts_->printButton->text());
    parts_->printButton->setGeometry(3, 95, 282, 22);
    parts_->printButton->setFont(formFont(10));
    parts_->printButton->setToolTip(QStringLiteral("Вывести результаты расчета на печать"));
    connect(parts_->printButton, &QPushButton::clicked, this, [this] { emit printRequested(); });

    parts_->progressBar = new GradientProgressBar(this);
    parts_->progressBar->setObjectName(QStringLiteral("progressBar"));
    parts_->progressBar->setGeometry(5, 122, 280, 20);
    parts_->progressBar->setMaximum(kProgressMaximum);
    fillBackground(*parts_->progressBar, Qt::white);

    // Lies beyond the right edge of the group, so it is never seen; it only names the
    // performer in the report.
    parts_->performerField = new QLineEdit(QStringLiteral("Velumar"), this);
    parts_->performerField->setObjectName(QStringLiteral("performerField"));
    parts_->performerField->setGeometry(308, 28, 125, 20);
}

void VelocityResultGroup::connectReport(Services& services) {
    parts_->report = std::make_unique<ReportBlock>(toUtf8(loadTextResource(QStringLiteral("Str1"))),
                                                   services.timers, services.shell, services.boxes);
    // The values are taken when the generation starts, so a report holds one calculation's
    // results and inputs even when a field changes while it is being written.
    for (std::size_t k = 0; k < kReportedValues.size(); ++k) {
        const auto& [point, name] = kReportedValues[k];
        parts_->reportSources.push_back(shared(services.values, name));
        parts_->report->connectValue(point, [this, k](const TData&) { return parts_->reportValues[k]; });
    }
    parts_->report->connectValue(kPerformerPoint, [this](const TData&) {
        return TData::string(toUtf8(parts_->performerField->text()));
    });
    parts_->report->connectValue(kDatePoint, [&clock = services.clock](const TData&) {
        return TData::string(formatDate(kDateFormat, clock.now()));
    });
    parts_->report->onSaved(
        [this](const std::string& file, bool opened) { emit reportSaved(toQString(file), opened); });
    // The bar stops at its maximum; the generator counts one step further.
    parts_->report->onProgress(
        [this](const TData& step) { parts_->progressBar->setValue(datumToInteger(step)); });
}

void VelocityResultGroup::showVelocity(const RoundedResult& velocity) {
    parts_->shownVelocity.store(TData::string(toUtf8(showRoundedResult(*parts_->velocityField, velocity))));
}

void VelocityResultGroup::showReynoldsNumber(const RoundedResult& reynolds) {
    showRoundedResult(*parts_->reynoldsField, reynolds);
}

void VelocityResultGroup::addPressureDrop(double pressureDrop) {
    addToHistory(*parts_->pressureDropField, pressureDrop);
    parts_->pressureDropValue.store(TData::real(pressureDrop));
}

void VelocityResultGroup::addSpecificLoss(double specificLoss) {
    addToHistory(*parts_->specificLossField, specificLoss);
}

void VelocityResultGroup::setPressureDropCaption(const QString& caption) {
    parts_->pressureDropCaption->setText(caption);
}

void VelocityResultGroup::generateReport() {
    // A generation in progress keeps the values it started with.
    if (parts_->report->isGenerating()) {
        return;
    }
    parts_->reportValues.clear();
    for (const DataPoint& source : parts_->reportSources) {
        parts_->reportValues.push_back(source(TData{}));
    }
    parts_->report->start();
}

bool VelocityResultGroup::isGeneratingReport() const {
    return parts_->report->isGenerating();
}

QList<QWidget*> VelocityResultGroup::focusOrder() const {
    return {parts_->velocityField,     parts_->reynoldsField, parts_->specificLossField,
            parts_->pressureDropField, parts_->printButton,   parts_->performerField};
}

} // namespace gasline
