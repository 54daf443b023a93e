#include "pages/diameter/diameter_input_group.h"

#include "elements/numeric_edit.h"
#include "elements/text.h"
#include "pages/page_controls.h"
#include "shared/named_values.h"
#include "shared/shared_value_names.h"

#include <QComboBox>
#include <QLabel>
#include <array>

namespace gasline {

namespace {

constexpr const char* kCategoryCaption = "Категория сети";
constexpr const char* kAllowableLossCaption = "Допустимые потери давления в сети";
constexpr const char* kPressureCaption = "Усредненное давление газа, абсолютное в сети";
constexpr const char* kFlowCaption = "Расход газа при нормальных условиях (нм3/час)";
constexpr const char* kMaterialCaption = "Материал газопровода";
constexpr const char* kDensityCaption = "Плотность газа в стандартных условиях (кг/м3)";
constexpr const char* kLengthCaption = "Длина газопровода (м)";

constexpr const char* kLowPressureUnit = "(даПа)";
constexpr const char* kMediumHighPressureUnit = "(МПа)";

const std::array<const char*, 4> kCategories{
    "Сеть низкого давления",
    "Распределительные газопроводы Н.Д.",
    "Газопроводы-вводы, внутренние газопроводы Н.Д.",
    "Сеть среднего и высокого давления",
};
const std::array<const char*, 2> kMaterials{"Сталь", "Полиэтилен"};

struct FieldSpec {
    const char* caption; // also the field's accessible name
    const char* initialText;
    QRect geometry;
    const char* hint;
};

constexpr FieldSpec kAllowableLossField{kAllowableLossCaption,
                                        "180",
                                        {5, 87, 120, 20},
                                        "Выбор допустимых потерь давления в зависимости от категории сети"};
constexpr FieldSpec kPressureField{
    kPressureCaption, "0.325", {135, 87, 155, 20}, "Выбор давления в сети среднего и высокого давлений"};
constexpr FieldSpec kFlowField{
    kFlowCaption, "1144", {5, 150, 120, 20}, "расчетный расход газа, м3/час, для нормальных условий"};
constexpr FieldSpec kLengthField{kLengthCaption, "41", {5, 203, 120, 20}, "Длина проектируемого газопровода"};
constexpr FieldSpec kDensityField{kDensityCaption, "0.72", {135, 203, 155, 20}, "Плотность газа"};

NumericEdit* addField(QWidget* parent, const FieldSpec& spec) {
    auto* field = new NumericEdit(QString::fromUtf8(spec.initialText), parent);
    placeControl(field, spec.geometry, QString::fromUtf8(spec.caption), kInputGreen, spec.hint);
    return field;
}

QComboBox* addList(QWidget* parent, const auto& items, const QRect& geometry, const char* caption,
                   const char* hint) {
    auto* list = new QComboBox(parent);
    for (const char* item : items) {
        list->addItem(QString::fromUtf8(item));
    }
    list->setCurrentIndex(-1);
    list->setEditable(false);
    placeControl(list, geometry, QString::fromUtf8(caption), kInputGreen, hint);
    return list;
}

} // namespace

struct DiameterInputGroup::Parts {
    // Built in the order of the layout table: later controls lie over earlier ones where
    // they overlap (the unit labels over their captions).
    Parts(Services& services, DataPoint allowableLossSource, QWidget* group)
        : categoryValue(services.values, shared_names::kCategory, kCategories[0]),
          materialValue(services.values, shared_names::kMaterial, kMaterials[0]),
          densityValue(services.values, shared_names::kDensity, kDensityField.initialText),
          lengthValue(services.values, shared_names::kLength, kLengthField.initialText),
          allowableLossValue(services.values, shared_names::kAllowableLoss, kAllowableLossField.initialText),
          allowableLossSource(std::move(allowableLossSource)) {
        addCaption(group, QString::fromUtf8(kCategoryCaption), {5, 14, 83, 16}, CaptionSize::Fixed);
        category = addList(group, kCategories, {5, 30, 285, 21}, kCategoryCaption, "Выбор категории сети");
        addCaption(group, QString::fromUtf8(kAllowableLossCaption), {5, 54, 108, 32},
                   CaptionSize::FixedWrapped);
        allowableLossUnit =
            addCaption(group, QString::fromUtf8(kLowPressureUnit), {93, 67, 36, 17}, CaptionSize::Fixed);
        addCaption(group, QString::fromUtf8(kPressureCaption), {135, 54, 154, 27}, CaptionSize::FixedWrapped);
        addCaption(group, QString::fromUtf8(kMediumHighPressureUnit), {235, 67, 33, 17}, CaptionSize::Fixed);
        allowableLoss = addField(group, kAllowableLossField);
        pressure = addField(group, kPressureField);
        pressure->setEnabled(false);
        addCaption(group, QString::fromUtf8(kFlowCaption), {5, 108, 117, 42}, CaptionSize::FixedWrapped);
        addCaption(group, QString::fromUtf8(kMaterialCaption), {135, 130, 122, 12}, CaptionSize::Fixed);
        material = addList(group, kMaterials, {135, 149, 155, 21}, kMaterialCaption,
                           "Выбор материала проектируемого газопровода");
        flow = addField(group, kFlowField);
        addCaption(group, QString::fromUtf8(kDensityCaption), {135, 173, 155, 27}, CaptionSize::FixedWrapped)
            ->setFont(formFont(7));
        addCaption(group, QString::fromUtf8(kLengthCaption), {5, 188, 122, 12}, CaptionSize::Fixed);
        length = addField(group, kLengthField);
        density = addField(group, kDensityField);
    }

    GlobalVar categoryValue;
    GlobalVar materialValue;
    GlobalVar densityValue;
    GlobalVar lengthValue;
    GlobalVar allowableLossValue;
    DataPoint allowableLossSource;

    QComboBox* category = nullptr;
    QLabel* allowableLossUnit = nullptr;
    NumericEdit* allowableLoss = nullptr;
    NumericEdit* pressure = nullptr;
    QComboBox* material = nullptr;
    NumericEdit* flow = nullptr;
    NumericEdit* length = nullptr;
    NumericEdit* density = nullptr;
};

DiameterInputGroup::DiameterInputGroup(Services& services, DataPoint allowableLossSource, QWidget* parent)
    : QGroupBox(QStringLiteral("Исходные данные"), parent),
      parts_(std::make_unique<Parts>(services, std::move(allowableLossSource), this)) {
    styleGroupBox(this, {5, 5, 294, 237});
    Parts& p = *parts_;

    connect(p.category, &QComboBox::currentIndexChanged, this, &DiameterInputGroup::onCategoryChosen);
    connect(p.material, &QComboBox::currentIndexChanged, this, &DiameterInputGroup::onMaterialChosen);
    connect(p.density, &NumericEdit::valueChanged, this, [&p](const TData& v) { p.densityValue.store(v); });
    connect(p.length, &NumericEdit::valueChanged, this, [&p](const TData& v) { p.lengthValue.store(v); });
    connect(p.allowableLoss, &NumericEdit::valueChanged, this,
            [&p](const TData& v) { p.allowableLossValue.store(v); });
    connect(p.pressure, &NumericEdit::valueChanged, this, &DiameterInputGroup::pressureChanged);
    connect(p.flow, &NumericEdit::valueChanged, this, &DiameterInputGroup::flowChanged);
}

DiameterInputGroup::~DiameterInputGroup() = default;

void DiameterInputGroup::setFlowText(const TData& datum) {
    parts_->flow->setFromDatum(datum);
}

void DiameterInputGroup::onCategoryChosen(int index) {
    Parts& p = *parts_;
    p.categoryValue.store(TData::string(toUtf8(p.category->itemText(index))));
    // The page applies the category first, so the allowable-loss line is selected by now.
    emit categoryChanged(TData::integer(index));
    // A refill is a change of the field like any other: "Допустимые потери" follows it.
    p.allowableLoss->setFromDatum(p.allowableLossSource(TData{}));

    if (index < 0 || index > kMediumHighPressureCategory) {
        return;
    }
    const bool mediumHigh = index == kMediumHighPressureCategory;
    p.allowableLossUnit->setText(QString::fromUtf8(mediumHigh ? kMediumHighPressureUnit : kLowPressureUnit));
    // Only the start waits for a category; no later choice disables the pressure again.
    p.pressure->setEnabled(true);
    if (mediumHigh) {
        emit mediumHighPressureChosen(TData{});
        emit mediumHighPressureFollowUp(TData{});
    } else {
        emit lowPressureChosen(TData{});
        emit lowPressureFollowUp(TData{});
    }
}

void DiameterInputGroup::onMaterialChosen(int index) {
    emit materialChanged(TData::integer(index));
    parts_->materialValue.store(TData::string(toUtf8(parts_->material->itemText(index))));
}

TData DiameterInputGroup::categoryIndex() const {
    return TData::integer(parts_->category->currentIndex());
}
TData DiameterInputGroup::materialIndex() const {
    return TData::integer(parts_->material->currentIndex());
}
TData DiameterInputGroup::densityValue() const {
    return parts_->density->value();
}
TData DiameterInputGroup::flowValue() const {
    return parts_->flow->value();
}
TData DiameterInputGroup::lengthValue() const {
    return parts_->length->value();
}
TData DiameterInputGroup::allowableLossValue() const {
    return parts_->allowableLoss->value();
}
TData DiameterInputGroup::pressureValue() const {
    return parts_->pressure->value();
}

TData DiameterInputGroup::channel(const TData& request) const {
    if (request.kind() != DataKind::ChannelRequest) {
        return {};
    }
    switch (request.channel()) {
    case 0:
        return flowValue();
    case 4:
        return allowableLossValue();
    case 6:
        return lengthValue();
    default:
        return {};
    }
}

QList<QWidget*> DiameterInputGroup::focusOrder() const {
    const Parts& p = *parts_;
    return {p.category, p.allowableLoss, p.pressure, p.flow, p.material, p.length, p.density};
}

} // namespace gasline
