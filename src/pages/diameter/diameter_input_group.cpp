/*
 * Builds the design-data group box: seven captioned inputs (two drop-down lists and five number
 * fields), the shared values that mirror category, material, density, length and allowable loss,
 * and the signals the page listens to. All controls are created in Parts inside the constructor's
 * initializer, before any connection exists, so nothing they do while being laid out reaches a
 * handler. After that, user edits leave through the connections: three number fields store into
 * their shared values, the pressure field and both lists emit signals, and the page answers a
 * category with applyCategory. readings() and focusOrder() only read.
 */
#include "pages/diameter/diameter_input_group.h"

#include "elements/numeric_edit.h"
#include "elements/text.h"
#include "engineering/network_categories.h"
#include "engineering/pipe_materials.h"
#include "pages/page_controls.h"
#include "shared/named_values.h"
#include "shared/shared_value_names.h"

#include <QComboBox>
#include <QLabel>

namespace gasline {

namespace {

constexpr const char* kCategoryCaption = "Категория сети";
constexpr const char* kAllowableLossCaption = "Допустимые потери давления в сети";
constexpr const char* kPressureCaption = "Усредненное давление газа, абсолютное в сети";
constexpr const char* kFlowCaption = "Расход газа при нормальных условиях (нм3/час)";
constexpr const char* kMaterialCaption = "Материал газопровода";
constexpr const char* kDensityCaption = "Плотность газа в стандартных условиях (кг/м3)";
constexpr const char* kLengthCaption = "Длина газопровода (м)";

// A number field of the group: its caption, the text it starts with, its place and its hint.
struct NumberField {
    const char* caption; // also the field's accessible name
    const char* initialText;
    QRect geometry;
    const char* hint;
};

// Start texts of the fields; the density, length and allowable-loss texts also seed their shared
// values in Parts, so each field and its shared value agree before any edit.
constexpr NumberField kAllowableLossField{kAllowableLossCaption,
                                          "180",
                                          {5, 87, 120, 20},
                                          "Выбор допустимых потерь давления в зависимости от категории сети"};
constexpr NumberField kPressureField{
    kPressureCaption, "0.325", {135, 87, 155, 20}, "Выбор давления в сети среднего и высокого давлений"};
constexpr NumberField kFlowField{
    kFlowCaption, "1144", {5, 150, 120, 20}, "расчетный расход газа, м3/час, для нормальных условий"};
constexpr NumberField kLengthField{
    kLengthCaption, "41", {5, 203, 120, 20}, "Длина проектируемого газопровода"};
constexpr NumberField kDensityField{kDensityCaption, "0.72", {135, 203, 155, 20}, "Плотность газа"};

// Makes a green input field holding the start text, named by its caption for accessibility; as a
// child of parent it is deleted with it.
NumericEdit* addField(QWidget* parent, const NumberField& field) {
    auto* edit = new NumericEdit(QString::fromUtf8(field.initialText), parent);
    placeControl(edit, field.geometry, QString::fromUtf8(field.caption), kInputGreen, field.hint);
    return edit;
}

// A list of the rows' names.
QComboBox* addList(QWidget* parent, const auto& rows, const QRect& geometry, const char* caption,
                   const char* hint) {
    auto* list = new QComboBox(parent);
    for (const auto& row : rows) {
        list->addItem(tableText(row.name));
    }
    // Starts with no row chosen; this runs before the constructor connects currentIndexChanged, so
    // no handler sees it and the shared category and material keep their start names until a user
    // picks a row.
    list->setCurrentIndex(-1);
    list->setEditable(false);
    placeControl(list, geometry, QString::fromUtf8(caption), kInputGreen, hint);
    return list;
}

} // namespace

// Holds the shared values and pointers to the child controls; the controls belong to the group as
// Qt children, so the pointers stay valid while the group lives.
struct DiameterInputGroup::Parts {
    // Built in the order of the layout table: later controls lie over earlier ones where
    // they overlap (the unit labels over their captions).
    Parts(Services& services, QWidget* group)
        : categoryValue(services.values, shared_names::kCategory, std::string(networkCategories()[0].name)),
          materialValue(services.values, shared_names::kMaterial,
                        std::string(pipeMaterial(PipeKind::Steel).name)),
          densityValue(services.values, shared_names::kDensity, kDensityField.initialText),
          lengthValue(services.values, shared_names::kLength, kLengthField.initialText),
          allowableLossValue(services.values, shared_names::kAllowableLoss, kAllowableLossField.initialText) {
        // Category caption and list fill the top row across both columns.
        addCaption(group, QString::fromUtf8(kCategoryCaption), {5, 14, 83, 16}, CaptionSize::FitText);
        category =
            addList(group, networkCategories(), {5, 30, 285, 21}, kCategoryCaption, "Выбор категории сети");
        addCaption(group, QString::fromUtf8(kAllowableLossCaption), {5, 54, 108, 32},
                   CaptionSize::FixedWrapped);
        // Only this unit label is kept, because applyCategory retitles it; it starts with the
        // low-pressure unit.
        allowableLossUnit = addCaption(group, tableText(lowPressureClass().allowableLossUnit),
                                       {93, 67, 36, 17}, CaptionSize::FitText);
        addCaption(group, QString::fromUtf8(kPressureCaption), {135, 54, 154, 27}, CaptionSize::FixedWrapped);
        // The medium/high-pressure unit stays fixed beside the pressure caption.
        addCaption(group, tableText(mediumHighPressureClass().allowableLossUnit), {235, 67, 33, 17},
                   CaptionSize::FitText);
        allowableLoss = addField(group, kAllowableLossField);
        pressure = addField(group, kPressureField);
        // Stays disabled until the page passes a category to applyCategory.
        pressure->setEnabled(false);
        addCaption(group, QString::fromUtf8(kFlowCaption), {5, 108, 117, 42}, CaptionSize::FixedWrapped);
        addCaption(group, QString::fromUtf8(kMaterialCaption), {135, 130, 122, 12}, CaptionSize::FitText);
        material = addList(group, pipeMaterials(), {135, 149, 155, 21}, kMaterialCaption,
                           "Выбор материала проектируемого газопровода");
        flow = addField(group, kFlowField);
        // The density caption alone is set a point smaller than the others.
        addCaption(group, QString::fromUtf8(kDensityCaption), {135, 173, 155, 27}, CaptionSize::FixedWrapped)
            ->setFont(formFont(7));
        addCaption(group, QString::fromUtf8(kLengthCaption), {5, 188, 122, 12}, CaptionSize::FitText);
        length = addField(group, kLengthField);
        density = addField(group, kDensityField);
    }

    // Density, length and allowable loss start from their fields' start texts; category and
    // material start from the first category's name and steel's name, even though both lists show
    // no choice yet.
    GlobalVar categoryValue;
    GlobalVar materialValue;
    GlobalVar densityValue;
    GlobalVar lengthValue;
    GlobalVar allowableLossValue;

    QComboBox* category = nullptr;
    QLabel* allowableLossUnit = nullptr;
    NumericEdit* allowableLoss = nullptr;
    NumericEdit* pressure = nullptr;
    QComboBox* material = nullptr;
    NumericEdit* flow = nullptr;
    NumericEdit* length = nullptr;
    NumericEdit* density = nullptr;
};

DiameterInputGroup::DiameterInputGroup(Services& services, QWidget* parent)
    : QGroupBox(QStringLiteral("Исходные данные"), parent), parts_(std::make_unique<Parts>(services, this)) {
    styleGroupBox(this, {5, 5, 294, 237});
    Parts& p = *parts_;

    // Category and material go through member slots that also store the item text; three number
    // fields store straight into their shared values; flow has no connection, so its value reaches
    // the calculation only through readings().
    connect(p.category, &QComboBox::currentIndexChanged, this, &DiameterInputGroup::onCategoryChosen);
    connect(p.material, &QComboBox::currentIndexChanged, this, &DiameterInputGroup::onMaterialChosen);
    // p refers to the Parts owned by this group, which is also the connection's context object, so
    // the connection ends with the group.
    connect(p.density, &NumericEdit::valueChanged, this, [&p](const TData& v) { p.densityValue.store(v); });
    connect(p.length, &NumericEdit::valueChanged, this, [&p](const TData& v) { p.lengthValue.store(v); });
    connect(p.allowableLoss, &NumericEdit::valueChanged, this,
            [&p](const TData& v) { p.allowableLossValue.store(v); });
    // Pressure is not stored in a shared value; it leaves as a real number for the page to pass
    // on.
    connect(p.pressure, &NumericEdit::valueChanged, this,
            [this](const TData& v) { emit pressureChanged(v.realValue()); });
}

DiameterInputGroup::~DiameterInputGroup() = default;

void DiameterInputGroup::setFlow(double flow) {
    // The flow field has no connection here, so this changes only what readings() reports.
    parts_->flow->setFromDatum(TData::real(flow));
}

void DiameterInputGroup::onCategoryChosen(int index) {
    Parts& p = *parts_;
    // Stores the visible item text rather than the index; for index -1 itemText gives an empty
    // text.
    p.categoryValue.store(TData::string(toUtf8(p.category->itemText(index))));
    emit categoryChanged(index);
}

void DiameterInputGroup::applyCategory(int index) {
    // When networkCategoryAt finds no category, nothing is refilled and the pressure field keeps
    // its enabled state.
    const NetworkCategory* category = networkCategoryAt(index);
    if (!category) {
        return;
    }
    Parts& p = *parts_;
    // "Допустимые потери" follows the refill.
    p.allowableLoss->setFromDatum(TData::string(std::string(category->allowableLoss)));
    // adjustSize lets the label grow or shrink from its 36-pixel start width to fit the new unit
    // text.
    p.allowableLossUnit->setText(tableText(category->pressureClass().allowableLossUnit));
    p.allowableLossUnit->adjustSize();
    // Only the start waits for a category; no later choice disables the pressure again.
    p.pressure->setEnabled(true);
}

void DiameterInputGroup::onMaterialChosen(int index) {
    // The signal goes out before the shared material is stored, so a listener reading the shared
    // value at that moment still sees the previous material.
    emit materialChanged(pipeKindOnLine(index));
    parts_->materialValue.store(TData::string(toUtf8(parts_->material->itemText(index))));
}

DiameterReadings DiameterInputGroup::readings() const {
    const Parts& p = *parts_;
    // category is the raw list index, -1 until a row is chosen; sharedDensity and sharedLength
    // come from the shared values, not the fields.
    return {
        .category = p.category->currentIndex(),
        .material = pipeKindOnLine(p.material->currentIndex()),
        .flow = p.flow->value(),
        .density = p.density->value(),
        .length = p.length->value(),
        .allowableLoss = p.allowableLoss->value(),
        .pressure = p.pressure->value(),
        .sharedDensity = p.densityValue.value(),
        .sharedLength = p.lengthValue.value(),
    };
}

QList<QWidget*> DiameterInputGroup::focusOrder() const {
    const Parts& p = *parts_;
    // Flow comes before material though material is built first: flow sits at the left of that row
    // (x 5, y 150), material at the right (x 135, y 149).
    return {p.category, p.allowableLoss, p.pressure, p.flow, p.material, p.length, p.density};
}

} // namespace gasline
