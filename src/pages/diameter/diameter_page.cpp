#include "pages/diameter/diameter_page.h"

#include "elements/flat_button.h"
#include "elements/lookup_list.h"
#include "elements/text.h"
#include "engineering/network_categories.h"
#include "engineering/pipe_materials.h"
#include "engineering/section_calculation.h"
#include "pages/diameter/diameter_input_group.h"
#include "pages/diameter/diameter_result_group.h"
#include "pages/input_error_box.h"
#include "pages/page_controls.h"

#include <QLineEdit>

namespace gasline {

namespace {

constexpr const char* kPageName = "Гидравлический расчет";
constexpr const char* kCoefficientACaption = "категория сети (A)";

// The lines of a lookup list: one field of every row of a table.
template <class Row> QStringList linesOf(std::span<const Row> rows, std::string_view Row::*field) {
    QStringList lines;
    for (const Row& row : rows) {
        lines.append(tableText(row.*field));
    }
    return lines;
}

// One of the coefficient tables beside the page: its caption and their places, and its lines.
struct CoefficientTable {
    const char* caption;
    QRect captionGeometry;
    QRect geometry;
    QStringList lines;
};

LookupList* addLookupList(QWidget* page, const CoefficientTable& table) {
    addCaption(page, QString::fromUtf8(table.caption), table.captionGeometry, CaptionSize::FitText);
    auto* list = new LookupList(table.lines, page);
    placeControl(list, table.geometry, QString::fromUtf8(table.caption), kWhite);
    return list;
}

} // namespace

// The coefficient tables sit in real controls right of the default window width: a user
// who widens the window sees what the calculation takes from the material and category
// tables. Each calculation selects their lines again, so what they show is what it used.
struct DiameterPage::Parts {
    explicit Parts(Services& servicesIn)
        : services(servicesIn), pageErrorBox(services.boxes, InputErrorBox::kPageTitle),
          resultsErrorBox(services.boxes, InputErrorBox::kResultsTitle) {}

    void build(QWidget* page);
    void showBox(ErrorTitle title) const {
        (title == ErrorTitle::Page ? pageErrorBox : resultsErrorBox).show();
    }

    Services& services;
    InputErrorBox pageErrorBox;
    InputErrorBox resultsErrorBox;
    DiameterCalculation calculation;

    DiameterInputGroup* input = nullptr;
    FlatButton* siteButton = nullptr;
    DiameterResultGroup* results = nullptr;
    QLineEdit* coefficientA = nullptr;
    LookupList* coefficientB = nullptr;
    LookupList* exponentM = nullptr;
    LookupList* exponentM1 = nullptr;
    LookupList* allowableLosses = nullptr;
};

void DiameterPage::Parts::build(QWidget* page) {
    input = new DiameterInputGroup(services, page);
    siteButton = addSiteButton(page, services.shell);
    results = new DiameterResultGroup(services, page);

    addCaption(page, QString::fromUtf8(kCoefficientACaption), {450, 25, 98, 17}, CaptionSize::FitText);
    coefficientA = new QLineEdit(tableText(networkCategories()[0].fixedCoefficientA), page);
    placeControl(coefficientA, {420, 45, 165, 20}, QString::fromUtf8(kCoefficientACaption), kWhite);
    coefficientB = addLookupList(page, {"материал (B)",
                                        {475, 95, 69, 17},
                                        {420, 115, 165, 40},
                                        linesOf(pipeMaterials(), &PipeMaterial::coefficientB)});
    exponentM = addLookupList(
        page,
        {"m", {475, 155, 12, 17}, {425, 175, 165, 40}, linesOf(pipeMaterials(), &PipeMaterial::exponentM)});
    exponentM1 = addLookupList(
        page,
        {"m1", {480, 215, 18, 17}, {425, 235, 165, 40}, linesOf(pipeMaterials(), &PipeMaterial::exponentM1)});
    allowableLosses = addLookupList(page, {"допустимый перепад давления",
                                           {430, 280, 162, 17},
                                           {425, 305, 165, 55},
                                           linesOf(networkCategories(), &NetworkCategory::allowableLoss)});

    chainFocus(input->focusOrder() + QList<QWidget*>{siteButton} + results->focusOrder() +
               QList<QWidget*>{coefficientA, coefficientB, exponentM, exponentM1, allowableLosses});
}

DiameterPage::DiameterPage(Services& services, QWidget* parent)
    : QWidget(parent), parts_(std::make_unique<Parts>(services)) {
    setGeometry(2, 26, 618, 445);
    setFont(formFont());
    fillBackground(*this, kWhite);
    setAccessibleName(QString::fromUtf8(kPageName));

    parts_->build(this);
    connect(parts_->input, &DiameterInputGroup::categoryChanged, this, &DiameterPage::applyCategory);
    connect(parts_->input, &DiameterInputGroup::materialChanged, this, &DiameterPage::applyMaterial);
    connect(parts_->input, &DiameterInputGroup::pressureChanged, this, &DiameterPage::pressureChanged);
}

DiameterPage::~DiameterPage() = default;

void DiameterPage::showPage() {
    raise();
    show();
}

void DiameterPage::calculate() {
    Parts& p = *parts_;
    const DiameterReadings readings = p.input->readings();
    const DiameterResult result = p.calculation.calculate(readings);
    // Each box shows where its step failed, with the fields of the later steps still as they
    // were; the boxes come in the order the calculation lists them.
    auto nextBox = result.boxes.begin();
    const auto showBox = [&] {
        if (nextBox != result.boxes.end()) {
            p.showBox(*nextBox++);
        }
    };

    if (result.pressureCoefficientFailed) {
        showBox();
    }
    // The coefficient lines show what this calculation takes.
    p.coefficientA->setText(QString::fromStdString(result.coefficientA));
    p.allowableLosses->selectLine(readings.category);
    applyMaterial(readings.material);

    if (result.specificLoss) {
        p.results->showSpecificLoss(*result.specificLoss);
    } else {
        showBox();
    }
    if (result.designDiameter) {
        p.results->showDesignDiameter(result.designDiameterText);
        showDerivedResults(result, showBox);
    } else {
        showBox();
    }
    p.results->blinkStandardDiameter();
    emit calculated(result.standardDiameterMm, QString::fromStdString(firstFailure(result)));
}

// The standard size and what follows from it; nothing follows from a design diameter that has
// no size.
void DiameterPage::showDerivedResults(const DiameterResult& result, const std::function<void()>& showBox) {
    DiameterResultGroup& results = *parts_->results;
    if (result.standardSize == StandardSize::Size || result.standardSize == StandardSize::Warning) {
        results.showStandardDiameter(result.standardDiameter);
    }
    if (result.standardSize != StandardSize::Size) {
        showBox();
        return;
    }
    if (result.velocity) {
        results.showVelocity(*result.velocity);
    } else {
        showBox();
    }
    const FlowRegimeResult& flow = *result.flow;
    if (!flow.reynolds) {
        showBox();
        return;
    }
    results.showReynoldsNumber(*flow.reynolds);
    if (!flow.frictionFactor) {
        showBox();
    } else if (flow.pressureDrop) {
        results.addPressureDrop(*flow.pressureDrop);
    } else {
        showBox();
    }
}

DiameterReadings DiameterPage::readings() const {
    return parts_->input->readings();
}

void DiameterPage::setFlow(double flow) {
    parts_->input->setFlow(flow);
}

// Coefficient A from the category (computed from the pressure for medium and high pressure;
// empty when that fails), the category's allowable-loss line and the material's lines again;
// then the input group's refill and the pressure class, which the velocity page follows.
void DiameterPage::applyCategory(int category) {
    Parts& p = *parts_;
    const CoefficientA a = p.calculation.coefficientA(category, p.input->readings().pressure);
    if (a.failed) {
        p.pageErrorBox.show();
    }
    p.coefficientA->setText(QString::fromStdString(a.text));
    p.allowableLosses->selectLine(category);
    applyMaterial(p.input->readings().material);

    p.input->applyCategory(category);
    if (const NetworkCategory* chosen = networkCategoryAt(category)) {
        p.results->usePressureClass(chosen->pressureClass());
        emit pressureClassChosen(chosen->pressureClass());
    }
}

void DiameterPage::applyMaterial(std::optional<PipeKind> material) {
    for (LookupList* list : {parts_->coefficientB, parts_->exponentM, parts_->exponentM1}) {
        list->selectLine(lineOf(material));
    }
}

} // namespace gasline
