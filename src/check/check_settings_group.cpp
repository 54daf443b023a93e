/*
 * Builds the form of check settings and turns its fields into CodeCheckSettings for the window.
 * Every number-field edit, list choice or catalogue choice emits changed, on which the window
 * reads settings() and checks again; typing in the performer field goes out through
 * performerEdited instead. The diameter field holds either the engineer's typed value or the
 * derived one written back by showDerivedDiameter, and diameterTyped_ tells them apart until
 * startSection resets it. A catalogue file read by the window is kept in ownSizes_ and ownRows_
 * and is used while the list's own line is chosen.
 */
#include "check/check_settings_group.h"

#include "elements/catalogue_list.h"
#include "elements/numeric_edit.h"
#include "engineering/code_check_text.h"
#include "engineering/pipe_materials.h"
#include "formula/number_text.h"
#include "tables/catalogue_file.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>

namespace gasline {

namespace {

// The lines of the sizes list: the page's series (no material), or a built-in catalogue.
struct SizesChoice {
    std::string_view caption;
    std::string_view material;
};
// settings() appends plainText of the chosen SDR to this string to name the built-in polyethylene
// catalogue.
constexpr std::string_view kPolyethyleneByChosenSdr = "pe-sdr";
// The order gives the list's lines; the first has an empty material, so settings() leaves
// catalogueSizes at its default.
constexpr SizesChoice kSizesChoices[] = {
    {"ряд страницы", ""},
    {"сталь, ГОСТ 10704-91", "steel"},
    {"сталь, ГОСТ 3262-75 (внутренние газопроводы)", "steel-vgp"},
    {"полиэтилен, ГОСТ Р 50838-2009 (SDR выше)", kPolyethyleneByChosenSdr},
};

// Any datum not of kind Real gives NaN.
double numberOf(const NumericEdit* field) {
    const TData value = field->value();
    return value.kind() == DataKind::Real ? value.realValue() : NAN;
}

// Narrow fields leave the width to the figures beside them.
constexpr int kFieldWidth = 220;

// Names the control after its row caption and hands it back, so that it can be used inline in
// addRow.
template <class Control> Control* named(Control* control, const QString& caption) {
    control->setAccessibleName(caption);
    return control;
}

} // namespace

CheckSettingsGroup::CheckSettingsGroup(QWidget* parent)
    : QGroupBox(QStringLiteral("Параметры проверки"), parent) {
    setAccessibleName(title());
    auto* form = new QFormLayout(this);
    // Every row gets the same maximum width and is named after its caption.
    auto addRow = [form](const QString& caption, QWidget* control) {
        control->setMaximumWidth(kFieldWidth);
        form->addRow(caption, named(control, caption));
    };

    diameter_ = new NumericEdit(QString(), this);
    addRow(QStringLiteral("Внутренний диаметр для проверки, мм"), diameter_);
    sdr_ = new QComboBox(this);
    // Each item keeps its SDR as item data, which settings() reads back through currentData.
    for (const double sdr : kSdrChoices) {
        sdr_->addItem(QString::fromStdString(plainText(sdr)), sdr);
    }
    addRow(QStringLiteral("SDR полиэтиленовой трубы"), sdr_);
    sizes_ = new CatalogueList(this);
    for (const SizesChoice& choice : kSizesChoices) {
        sizes_->addChoice(
            QString::fromUtf8(choice.caption.data(), static_cast<qsizetype>(choice.caption.size())),
            QString::fromUtf8(choice.material.data(), static_cast<qsizetype>(choice.material.size())));
    }
    addRow(QStringLiteral("Размеры для проверки"), sizes_);
    viscosity_ = new NumericEdit(QStringLiteral("0.0000143"), this);
    addRow(QStringLiteral("Кинематическая вязкость ν, м²/с"), viscosity_);
    roughness_ = new QComboBox(this);
    // Items carry no data and follow the order of kRoughnessChoices, so the current index is what
    // settings() passes as roughnessChoice and what startSection sets from pipeMaterial.
    for (const RoughnessChoice& choice : kRoughnessChoices) {
        roughness_->addItem(
            QString::fromUtf8(choice.name.data(), static_cast<qsizetype>(choice.name.size())) +
            QStringLiteral(" (n = ") + QString::fromStdString(plainText(choice.roughness)) +
            QStringLiteral(" см)"));
    }
    addRow(QStringLiteral("Шероховатость"), roughness_);
    allowance_ = new NumericEdit(QStringLiteral("10"), this);
    addRow(QStringLiteral("Надбавка на местные сопротивления, %"), allowance_);
    performer_ = new QLineEdit(this);
    addRow(QStringLiteral("Исполнитель"), performer_);

    // Only the engineer's own typing fixes the diameter; the derived one is written back.
    connect(diameter_, &QLineEdit::textEdited, this, [this] { diameterTyped_ = true; });
    // Code-made text changes emit changed too, including the derived diameter written back; the
    // window's updating_ flag stops that echo.
    for (QLineEdit* field : {static_cast<QLineEdit*>(diameter_), static_cast<QLineEdit*>(viscosity_),
                             static_cast<QLineEdit*>(allowance_)}) {
        connect(field, &QLineEdit::textChanged, this, &CheckSettingsGroup::changed);
    }
    connect(performer_, &QLineEdit::textEdited, this, &CheckSettingsGroup::performerEdited);
    for (QComboBox* list : {sdr_, roughness_}) {
        connect(list, &QComboBox::currentIndexChanged, this, &CheckSettingsGroup::changed);
    }
    connect(sizes_, &CatalogueList::choiceChanged, this, &CheckSettingsGroup::changed);
    // The settings group does not read the file itself; it passes the wish on to the window, which
    // calls useOwnCatalogue.
    connect(sizes_, &CatalogueList::ownWanted, this, &CheckSettingsGroup::ownCatalogueWanted);
}

void CheckSettingsGroup::useOwnCatalogue(const QString& fileName, CheckSizes sizes,
                                         std::vector<CatalogueRow> rows) {
    // The file's sizes grouped by material and its rows in file order are both kept, and
    // settings() picks between them.
    ownSizes_ = std::move(sizes);
    ownRows_ = std::move(rows);
    sizes_->showOwn(fileName, true);
    // The window checks again with the new catalogue.
    emit changed();
}

CodeCheckSettings CheckSettingsGroup::settings() const {
    CodeCheckSettings s;
    // An untyped diameter stays at the settings' default, leaving the check to derive it.
    if (diameterTyped_) {
        s.internalDiameter = numberOf(diameter_);
    }
    s.sdr = sdr_->currentData().toDouble();
    // Polyethylene pipes come from the catalogue of the SDR chosen above.
    std::string material = sizes_->currentData().toString().toStdString();
    if (material == kPolyethyleneByChosenSdr) {
        material += plainText(s.sdr);
    }
    if (sizes_->ownChosen()) {
        // A file without pipes of the section's material is weighed as it is, so that the
        // check says the catalogue is not for this material.
        const MaterialSizes* ofMaterial = ownSizes_.of(material_);
        s.catalogueSizes = ofMaterial != nullptr ? std::span<const CatalogueRow>(ofMaterial->rows) : ownRows_;
    } else if (!material.empty()) {
        // Only a built-in line reaches here, since the page's series has an empty material.
        s.catalogueSizes = tables::builtInCatalogue().rowsOf(material);
    }
    s.viscosity = numberOf(viscosity_);
    s.roughnessChoice = roughness_->currentIndex();
    s.allowancePercent = numberOf(allowance_);
    return s;
}

std::string CheckSettingsGroup::performer() const {
    return performer_->text().toStdString();
}

void CheckSettingsGroup::setPerformer(const std::string& performer) {
    performer_->setText(QString::fromStdString(performer));
}

void CheckSettingsGroup::startSection(std::optional<PipeKind> material) {
    // The typed flag is cleared even when the material stays the same.
    diameterTyped_ = false;
    // Roughness is reset only on a change of material, so a roughness chosen by hand survives
    // further sections of the same material.
    if (material != material_) {
        material_ = material;
        // The window checks the new section right after; one check, not two.
        const QSignalBlocker blocker(roughness_);
        // Without a material the first roughness choice is taken.
        roughness_->setCurrentIndex(material ? pipeMaterial(*material).roughnessChoice : 0);
    }
}

void CheckSettingsGroup::showDerivedDiameter(std::optional<double> diameter) {
    if (diameterTyped_) {
        return;
    }
    if (diameter) {
        // The derived diameter is shown rounded to a step of 0.1.
        diameter_->setFromDatum(TData::real(roundToStep(*diameter, 0.1)));
    } else {
        diameter_->clear();
    }
}

} // namespace gasline
