#include "pages/diameter/diameter_page.h"

#include "elements/flat_button.h"
#include "elements/lookup_list.h"
#include "elements/text.h"
#include "engineering/formulas.h"
#include "formula/math_parse.h"
#include "formula/number_text.h"
#include "pages/diameter/diameter_input_group.h"
#include "pages/diameter/diameter_result_group.h"
#include "pages/diameter/flow_regime_block.h"
#include "pages/input_error_box.h"
#include "pages/page_controls.h"

#include <QLineEdit>

namespace gasline {

namespace {

constexpr const char* kPageName = "Гидравлический расчет";

struct LookupSpec {
    const char* caption;
    QRect captionGeometry;
    QRect geometry;
    QStringList lines;
};

LookupList* addLookupList(QWidget* page, const LookupSpec& spec) {
    addCaption(page, QString::fromUtf8(spec.caption), spec.captionGeometry, CaptionSize::Fixed);
    auto* list = new LookupList(spec.lines, page);
    placeControl(list, spec.geometry, QString::fromUtf8(spec.caption), kWhite);
    return list;
}

} // namespace

// The coefficient tables sit in real controls right of the default window width: a user
// who widens the window may see and even change them, which is why every calculation
// selects their lines again.
struct DiameterPage::Parts {
    explicit Parts(Services& servicesIn)
        : services(servicesIn), errorBox(services.boxes, InputErrorBox::kPageTitle),
          pressureCoefficientFormula({.formula = formulas::kPressureCoefficient, .argCount = 1},
                                     services.boxes),
          specificLossFormula({.formula = formulas::kSpecificAllowableLoss, .argCount = 2}, services.boxes),
          designDiameterFormula({.formula = formulas::kDesignDiameter, .argCount = 7}, services.boxes) {}

    void build(DiameterPage* page);
    void connectFormulas();
    void connectGroups(DiameterPage* page);
    void applyCategory(DiameterPage* page, const TData& datum);
    void applyMaterial();
    TData channel(const TData& request) const;

    Services& services;
    InputErrorBox errorBox;
    MathParse pressureCoefficientFormula;
    MathParse specificLossFormula;
    MathParse designDiameterFormula;
    std::unique_ptr<FlowRegimeBlock> flowRegime;

    DiameterInputGroup* input = nullptr;
    FlatButton* siteButton = nullptr;
    DiameterResultGroup* results = nullptr;
    QLineEdit* coefficientA = nullptr;
    LookupList* coefficientB = nullptr;
    LookupList* exponentM = nullptr;
    LookupList* exponentM1 = nullptr;
    LookupList* allowableLosses = nullptr;
};

void DiameterPage::Parts::build(DiameterPage* page) {
    input = new DiameterInputGroup(
        services, [this](const TData&) { return allowableLosses->selectedText(); }, page);

    siteButton = addSiteButton(page, services.shell);

    results =
        new DiameterResultGroup(services,
                                {
                                    .flow = [this](const TData&) { return input->flowValue(); },
                                    .designDiameter = designDiameterFormula.valuePoint(),
                                    .materialIndex = [this](const TData&) { return input->materialIndex(); },
                                    .pressure = [this](const TData&) { return input->pressureValue(); },
                                },
                                page);

    addCaption(page, QString::fromUtf8("категория сети (A)"), {450, 25, 98, 17}, CaptionSize::Fixed);
    coefficientA = new QLineEdit(QString::fromUtf8(formulas::kLowPressureCoefficient), page);
    placeControl(coefficientA, {420, 45, 165, 20}, QString::fromUtf8("категория сети (A)"), kWhite);
    coefficientB =
        addLookupList(page, {"материал (B)", {475, 95, 69, 17}, {420, 115, 165, 40}, {"0.022", "0.0446"}});
    exponentM = addLookupList(page, {"m", {475, 155, 12, 17}, {425, 175, 165, 40}, {"2", "1.75"}});
    exponentM1 = addLookupList(page, {"m1", {480, 215, 18, 17}, {425, 235, 165, 40}, {"5", "4.75"}});
    allowableLosses = addLookupList(page, {"допустимый перепад давления",
                                           {430, 280, 162, 17},
                                           {425, 305, 165, 55},
                                           {"180", "120", "60", "0.18"}});

    flowRegime = std::make_unique<FlowRegimeBlock>(
        FlowRegimeBlock::Inputs{
            .flow = [this](const TData&) { return input->flowValue(); },
            .standardDiameter = [this](const TData&) { return results->standardDiameter(); },
        },
        services.boxes);

    chainFocus(input->focusOrder() + QList<QWidget*>{siteButton} + results->focusOrder() +
               QList<QWidget*>{coefficientA, coefficientB, exponentM, exponentM1, allowableLosses});
}

void DiameterPage::Parts::connectFormulas() {
    pressureCoefficientFormula.connectArgument(1, [this](const TData&) { return input->pressureValue(); });
    pressureCoefficientFormula.onFailed([this](const TData&) { errorBox.show(); });

    specificLossFormula.connectArgument(1, [this](const TData&) { return input->allowableLossValue(); });
    specificLossFormula.connectArgument(2, [this](const TData&) { return input->lengthValue(); });
    specificLossFormula.onComputed([this](const TData& loss) { results->showSpecificLoss(loss); });
    specificLossFormula.onFailed([this](const TData&) { errorBox.show(); });

    designDiameterFormula.connectArgument(
        1, [this](const TData&) { return TData::string(toUtf8(coefficientA->text())); });
    designDiameterFormula.connectArgument(2, [this](const TData&) { return coefficientB->selectedText(); });
    designDiameterFormula.connectArgument(3, [this](const TData&) { return input->densityValue(); });
    designDiameterFormula.connectArgument(4, [this](const TData&) { return input->flowValue(); });
    designDiameterFormula.connectArgument(5, [this](const TData&) { return exponentM->selectedText(); });
    // A failed specific loss reaches the diameter as an error datum and fails it too.
    designDiameterFormula.connectArgument(6, specificLossFormula.valuePoint());
    designDiameterFormula.connectArgument(7, [this](const TData&) { return exponentM1->selectedText(); });
    designDiameterFormula.onComputed(
        [this](const TData& diameter) { results->showDesignDiameter(diameter); });
    designDiameterFormula.onFailed([this](const TData&) { errorBox.show(); });

    flowRegime->onFailed([this](const TData&) { errorBox.show(); });
}

void DiameterPage::Parts::connectGroups(DiameterPage* page) {
    connect(input, &DiameterInputGroup::categoryChanged, page,
            [this, page](const TData& index) { applyCategory(page, index); });
    connect(input, &DiameterInputGroup::materialChanged, page, [this](const TData&) { applyMaterial(); });
    connect(input, &DiameterInputGroup::lowPressureChosen, page, [this, page](const TData& datum) {
        results->useLowPressureVelocity(datum);
        emit page->lowPressureChosen(datum);
    });
    connect(input, &DiameterInputGroup::mediumHighPressureChosen, page, [this, page](const TData& datum) {
        results->useMediumHighPressureVelocity(datum);
        emit page->mediumHighPressureChosen(datum);
    });
    connect(input, &DiameterInputGroup::lowPressureFollowUp, results,
            &DiameterResultGroup::useLowPressureDrop);
    connect(input, &DiameterInputGroup::mediumHighPressureFollowUp, results,
            &DiameterResultGroup::useMediumHighPressureDrop);
    connect(input, &DiameterInputGroup::pressureChanged, page, &DiameterPage::pressureChanged);
    connect(input, &DiameterInputGroup::flowChanged, page, &DiameterPage::flowChanged);

    connect(results, &DiameterResultGroup::standardDiameterWritten, page,
            &DiameterPage::standardDiameterWritten);
    connect(results, &DiameterResultGroup::pressureDropFormulaChosen, page,
            &DiameterPage::pressureDropFormulaChosen);
    connect(results, &DiameterResultGroup::pressureDropCaptionChosen, page,
            &DiameterPage::pressureDropCaptionChosen);

    flowRegime->onReynoldsNumber(
        [page](const TData& reynolds) { emit page->reynoldsNumberComputed(reynolds); });
    flowRegime->onReynoldsNumberForResults(
        [this](const TData& reynolds) { results->showReynoldsNumber(reynolds); });
}

void DiameterPage::Parts::applyCategory(DiameterPage* page, const TData& datum) {
    const int category = datumToInteger(input->categoryIndex());
    // Evaluated whatever the category, so an unusable pressure is reported at once.
    pressureCoefficientFormula.calculate(datum);
    QString a;
    if (category >= 0 && category < DiameterInputGroup::kMediumHighPressureCategory) {
        a = QString::fromUtf8(formulas::kLowPressureCoefficient);
    } else if (category == DiameterInputGroup::kMediumHighPressureCategory) {
        a = datumToQString(pressureCoefficientFormula.value()); // empty after a failure
    }
    coefficientA->setText(a);
    allowableLosses->selectLine(category);
    applyMaterial();
    emit page->categorySequenceFinished(datum);
}

void DiameterPage::Parts::applyMaterial() {
    const int material = datumToInteger(input->materialIndex());
    for (LookupList* list : {coefficientB, exponentM, exponentM1}) {
        list->selectLine(material);
    }
}

TData DiameterPage::Parts::channel(const TData& request) const {
    if (request.kind() != DataKind::ChannelRequest) {
        return {};
    }
    switch (request.channel()) {
    case 0:
        return input->flowValue();
    case 1:
        return flowRegime->standardDiameter();
    case 2:
        return results->standardDiameter();
    case 3:
        return input->channel(request.innerRequest());
    case 4:
        return results->specificLossText();
    case 5:
        return results->velocityValue();
    default:
        return {};
    }
}

DiameterPage::DiameterPage(Services& services, QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>(services)) {
    setGeometry(2, 26, 618, 445);
    setFont(formFont());
    fillBackground(*this, kWhite);
    setAccessibleName(QString::fromUtf8(kPageName));

    parts_->build(this);
    parts_->connectFormulas();
    parts_->connectGroups(this);
}

DiameterPage::~DiameterPage() = default;

void DiameterPage::showPage() {
    raise();
    show();
}

void DiameterPage::calculate(const TData& datum) {
    Parts& p = *parts_;
    p.applyCategory(this, datum);
    p.specificLossFormula.calculate(datum);
    p.designDiameterFormula.calculate(datum);
    p.results->bringToStandardSeries(datum);
    p.flowRegime->takeOverStandardDiameter(datum);
    p.flowRegime->computeReynoldsNumber(datum);
    p.results->blinkStandardDiameter(datum);
    emit calculationFinished(datum);
}

void DiameterPage::setFlowText(const TData& datum) {
    parts_->input->setFlowText(datum);
}

DataPoint DiameterPage::channelBundle() const {
    const Parts* parts = parts_.get();
    return [parts](const TData& request) { return parts->channel(request); };
}

} // namespace gasline
