#include "network_window/network_settings_group.h"

#include "elements/catalogue_list.h"
#include "engineering/catalogue.h"
#include "engineering/figure_text.h"
#include "network_window/number_text_validator.h"
#include "tables/number_cells.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace gasline::network {
namespace {

const QString kBuiltIn = QStringLiteral("built-in");

// A field that takes a number as the sections table's cells do, with either decimal mark: a
// comma typed in «0,68» must not be dropped into 68.
QLineEdit* numberField(const QString& text, QWidget* parent) {
    auto* field = new QLineEdit(text, parent);
    field->setValidator(new NumberTextValidator(field));
    return field;
}

std::optional<double> optionalNumberOf(const QLineEdit* field) {
    if (const std::optional<double> value = tables::readNearestNumber(field->text().toStdString())) {
        return value;
    }
    // An emptied field gives nothing; a number on its way ("1e") is not a number.
    return field->text().trimmed().isEmpty() ? std::nullopt : std::optional<double>(NAN);
}

double numberOf(const QLineEdit* field) {
    return optionalNumberOf(field).value_or(NAN);
}

QString textOf(const std::optional<double>& value) {
    return value ? QString::fromStdString(plainText(*value)) : QString();
}

QString captionOf(const ValueName<SteelCondition>& condition) {
    return QString::fromUtf8(condition.caption.data(), static_cast<qsizetype>(condition.caption.size()));
}

// The list's rows follow kSteelConditions.
int indexOf(SteelCondition condition) {
    return static_cast<int>(&nameOf(kSteelConditions, condition) - std::begin(kSteelConditions));
}

template <class Control> Control* named(Control* control, const QString& caption) {
    control->setAccessibleName(caption);
    return control;
}

} // namespace

NetworkSettingsGroup::NetworkSettingsGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("Параметры сети"), parent) {
    setAccessibleName(title());
    auto* form = new QFormLayout(this);
    const auto addRow = [&](const QString& caption, QWidget* control) {
        form->addRow(caption, named(control, caption));
    };
    const NetworkSettings defaults;

    pressureClass_ = new QComboBox(this);
    for (const NetworkPressure pressure : {NetworkPressure::Low, NetworkPressure::MediumHigh}) {
        pressureClass_->addItem(QString::fromUtf8(pressureClassCaption(pressure)));
    }
    addRow(QStringLiteral("Давление в сети"), pressureClass_);
    density_ = numberField(textOf(defaults.density), this);
    addRow(QStringLiteral("Плотность газа, кг/м³"), density_);
    viscosity_ = numberField(textOf(defaults.viscosity), this);
    addRow(QStringLiteral("Кинематическая вязкость, м²/с"), viscosity_);

    allowableLoss_ = numberField(textOf(kDefaultLowAllowableLoss), this);
    allowableLossUnit_ = new QLabel(this);
    const QString lossCaption = QStringLiteral("Допустимые потери давления");
    allowableLossUnit_->setAccessibleName(QStringLiteral("Единица допустимых потерь"));
    auto* lossRow = new QHBoxLayout;
    lossRow->addWidget(named(allowableLoss_, lossCaption), 1);
    lossRow->addWidget(allowableLossUnit_);
    form->addRow(lossCaption, lossRow);

    sourcePressure_ = numberField(QString(), this);
    addRow(QStringLiteral("Давление источника, МПа (абсолютное)"), sourcePressure_);
    pathFactor_ = numberField(textOf(defaults.pathFactor), this);
    addRow(QStringLiteral("Доля путевой нагрузки в расчетном расходе"), pathFactor_);
    serviceAllowableLoss_ = numberField(textOf(kDefaultServiceAllowableLoss), this);
    addRow(QStringLiteral("Допустимые потери во вводах и внутренних газопроводах, даПа"),
           serviceAllowableLoss_);

    material_ = new QComboBox(this);
    for (const CatalogueMaterial& material : catalogueMaterials()) {
        material_->addItem(
            QString::fromUtf8(material.description.data(),
                              static_cast<qsizetype>(material.description.size())),
            QString::fromUtf8(material.name.data(), static_cast<qsizetype>(material.name.size())));
    }
    material_->setCurrentIndex(material_->findData(QString::fromStdString(defaults.material)));
    addRow(QStringLiteral("Материал по умолчанию"), material_);
    allowance_ = numberField(textOf(defaults.allowance), this);
    addRow(QStringLiteral("Надбавка на местные сопротивления, %"), allowance_);
    steelCondition_ = new QComboBox(this);
    for (const ValueName<SteelCondition>& condition : kSteelConditions) {
        steelCondition_->addItem(captionOf(condition));
    }
    steelCondition_->setCurrentIndex(indexOf(defaults.steelCondition));
    addRow(QStringLiteral("Стальные трубы"), steelCondition_);

    catalogue_ = new CatalogueList(this);
    catalogue_->addChoice(QStringLiteral("встроенный"), kBuiltIn);
    addRow(QStringLiteral("Каталог труб"), catalogue_);
    simultaneityOnDistribution_ = new QCheckBox(
        QStringLiteral("Квартиры в распределительных газопроводах по коэффициентам одновременности"), this);
    form->addRow(named(simultaneityOnDistribution_, simultaneityOnDistribution_->text()));
    suppliedResidents_ = numberField(QString(), this);
    addRow(QStringLiteral("Жителей, снабжаемых газом"), suppliedResidents_);
    pressureClassShown();

    for (QLineEdit* field : {density_, viscosity_, allowableLoss_, sourcePressure_, pathFactor_,
                             serviceAllowableLoss_, allowance_, suppliedResidents_}) {
        connect(field, &QLineEdit::textChanged, this, &NetworkSettingsGroup::changed);
    }
    connect(pressureClass_, &QComboBox::currentIndexChanged, this, [this] {
        pressureClassShown();
        emit changed();
    });
    connect(material_, &QComboBox::currentIndexChanged, this, &NetworkSettingsGroup::changed);
    connect(steelCondition_, &QComboBox::currentIndexChanged, this, &NetworkSettingsGroup::changed);
    connect(catalogue_, &CatalogueList::choiceChanged, this, &NetworkSettingsGroup::changed);
    connect(simultaneityOnDistribution_, &QCheckBox::toggled, this, &NetworkSettingsGroup::changed);
    connect(catalogue_, &CatalogueList::ownWanted, this, &NetworkSettingsGroup::ownCatalogueWanted);
}

void NetworkSettingsGroup::pressureClassShown() {
    const bool low = pressureClass_->currentIndex() == 0;
    allowableLossUnit_->setText(
        QString::fromUtf8(allowableLossUnit(low ? NetworkPressure::Low : NetworkPressure::MediumHigh)));
    // A low-pressure network starts at the regulator's outlet pressure, which is not asked.
    sourcePressure_->setEnabled(!low);
    // Only a low-pressure network's loss is shared out between its parts.
    serviceAllowableLoss_->setEnabled(low);
}

NetworkSettings NetworkSettingsGroup::settings() const {
    NetworkSettings s;
    s.pressureClass =
        pressureClass_->currentIndex() == 0 ? NetworkPressure::Low : NetworkPressure::MediumHigh;
    s.density = numberOf(density_);
    s.viscosity = numberOf(viscosity_);
    s.allowableLoss = optionalNumberOf(allowableLoss_);
    if (s.pressureClass == NetworkPressure::MediumHigh) {
        s.sourcePressure = optionalNumberOf(sourcePressure_);
    }
    s.pathFactor = numberOf(pathFactor_);
    if (s.pressureClass == NetworkPressure::Low) {
        s.serviceAllowableLoss = optionalNumberOf(serviceAllowableLoss_);
    }
    s.steelCondition =
        kSteelConditions[static_cast<std::size_t>(std::max(0, steelCondition_->currentIndex()))].value;
    s.material = material_->currentData().toString().toStdString();
    s.allowance = numberOf(allowance_);
    s.simultaneityOnDistribution = simultaneityOnDistribution_->isChecked();
    s.suppliedResidents = optionalNumberOf(suppliedResidents_);
    return s;
}

std::optional<QString> NetworkSettingsGroup::fieldWithoutNumber() const {
    const auto noNumber = [](const QLineEdit* field, bool optional) {
        const std::optional<double> value = optionalNumberOf(field);
        return optional ? value && !std::isfinite(*value) : !value || !std::isfinite(*value);
    };
    const std::pair<const QLineEdit*, bool> fields[] = {{density_, false},      {viscosity_, false},
                                                        {allowableLoss_, true}, {sourcePressure_, true},
                                                        {pathFactor_, false},   {serviceAllowableLoss_, true},
                                                        {allowance_, false},    {suppliedResidents_, true}};
    for (const auto& [field, optional] : fields) {
        if (field->isEnabled() && noNumber(field, optional)) {
            return field->accessibleName();
        }
    }
    return std::nullopt;
}

void NetworkSettingsGroup::setSettings(const NetworkSettings& settings) {
    const QList<QWidget*> controls{pressureClass_,
                                   density_,
                                   viscosity_,
                                   allowableLoss_,
                                   sourcePressure_,
                                   pathFactor_,
                                   serviceAllowableLoss_,
                                   material_,
                                   allowance_,
                                   steelCondition_,
                                   simultaneityOnDistribution_,
                                   suppliedResidents_};
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QWidget* control : controls) {
        blockers.push_back(std::make_unique<QSignalBlocker>(control));
    }
    pressureClass_->setCurrentIndex(settings.pressureClass == NetworkPressure::Low ? 0 : 1);
    density_->setText(textOf(settings.density));
    viscosity_->setText(textOf(settings.viscosity));
    allowableLoss_->setText(textOf(settings.allowableLoss));
    sourcePressure_->setText(textOf(settings.sourcePressure));
    pathFactor_->setText(textOf(settings.pathFactor));
    // A medium/high project has no service budget: the field keeps its default for a switch to low.
    serviceAllowableLoss_->setText(textOf(settings.pressureClass == NetworkPressure::Low
                                              ? settings.serviceAllowableLoss
                                              : std::optional(kDefaultServiceAllowableLoss)));
    material_->setCurrentIndex(material_->findData(QString::fromStdString(settings.material)));
    allowance_->setText(textOf(settings.allowance));
    steelCondition_->setCurrentIndex(indexOf(settings.steelCondition));
    simultaneityOnDistribution_->setChecked(settings.simultaneityOnDistribution);
    suppliedResidents_->setText(textOf(settings.suppliedResidents));
    pressureClassShown();
}

void NetworkSettingsGroup::setOwnCatalogue(const QString& fileName, bool chosen) {
    catalogue_->showOwn(fileName, chosen);
}

bool NetworkSettingsGroup::ownCatalogueChosen() const {
    return catalogue_->ownChosen();
}

} // namespace gasline::network
