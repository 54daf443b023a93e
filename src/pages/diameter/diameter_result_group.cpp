/*
 * Builds the read-only result group: captions and six blue fields in two columns, a BlinkBlock
 * that blinks the standard diameter by switching whether it is enabled, and a shared specific-loss
 * value. The page calls the show methods after a calculation; velocity and Reynolds number are
 * replaced each time, while pressure drops pile up on top of earlier ones. The specific-loss and
 * pressure-drop captions start with the low-pressure class texts and change through
 * usePressureClass. A left click on the specific-loss caption, caught by the group's event filter,
 * empties the shared specific-loss value.
 */
#include "pages/diameter/diameter_result_group.h"

#include "elements/numeric_edit.h"
#include "elements/rich_text_field.h"
#include "elements/text.h"
#include "engineering/network_categories.h"
#include "engineering/rounded_result.h"
#include "formula/number_text.h"
#include "pages/diameter/blink_block.h"
#include "pages/page_controls.h"
#include "shared/named_values.h"
#include "shared/shared_value_names.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace gasline {

namespace {

constexpr const char* kDesignDiameterCaption = "Расчетный диаметр (мм)";
constexpr const char* kStandardDiameterCaption = "Стандарт. диаметр (мм)";
constexpr const char* kVelocityCaption = "Скорость газа (м/сек)";
constexpr const char* kReynoldsCaption = "Число Рейнольдса";

// Read-only so the user cannot type over a result; used for the design and standard diameter
// fields, while the specific-loss field sets this itself.
void styleResultField(QLineEdit* field, const QRect& geometry, const char* caption, const char* hint) {
    field->setReadOnly(true);
    placeControl(field, geometry, QString::fromUtf8(caption), kResultBlue, hint);
}

RichTextField* addRichField(QWidget* parent, const QRect& geometry, const QString& caption,
                            const char* hint) {
    auto* field = new RichTextField(parent);
    // Each rich field starts by showing 0, like the plain result fields.
    field->setDatumText(TData::string("0"));
    placeControl(field, geometry, caption, kResultBlue, hint);
    return field;
}

// Velocity and Reynolds number show only this calculation's value, red above its limit.
void showAgainstLimit(RichTextField& field, const RoundedResult& result) {
    // Clears first so only the newest value shows, unlike addPressureDrop; resultColour picks the
    // colour from overLimit.
    field.clearText();
    field.addOnTop(QString::fromStdString(result.text), resultColour(result.overLimit));
}

} // namespace

struct DiameterResultGroup::Parts {
    Parts(Services& services, QWidget* group)
        : specificLossValue(services.values, shared_names::kPressureDrop) {
        // The low-pressure class supplies the first caption texts until usePressureClass replaces
        // them.
        const PressureClass& low = lowPressureClass();
        addCaption(group, QString::fromUtf8(kDesignDiameterCaption), {5, 15, 132, 12},
                   CaptionSize::FixedWrapped);
        designDiameterField = new NumericEdit(QStringLiteral("0"), group);
        styleResultField(designDiameterField, {5, 30, 130, 20}, kDesignDiameterCaption,
                         "Расчетный диаметр газопровода");
        addCaption(group, QString::fromUtf8(kStandardDiameterCaption), {5, 58, 125, 17},
                   CaptionSize::FitText);
        standardDiameterField = new QLineEdit(QStringLiteral("0"), group);
        styleResultField(standardDiameterField, {4, 71, 130, 20}, kStandardDiameterCaption,
                         "Расчетный диаметр газопровода приведенный к стандартному ряду");
        // Kept because usePressureClass rewrites this caption.
        specificLossCaption = addCaption(group, tableText(low.specificLossCaption), {2, 100, 136, 12},
                                         CaptionSize::FixedWrapped);
        specificLossField = new QLineEdit(QStringLiteral("0"), group);
        // The accessible name is set once from the low-pressure caption; usePressureClass changes
        // only the caption label.
        placeControl(specificLossField, {4, 115, 130, 20}, tableText(low.specificLossCaption), kResultBlue,
                     "Удельные потери давления: для сетей низкого давления^Р (Па/м), для "
                     "сетей среднего и высокого давлений ^Р (МПа/м)");
        specificLossField->setReadOnly(true);
        addCaption(group, QString::fromUtf8(kVelocityCaption), {143, 15, 115, 15}, CaptionSize::FitText);
        velocityField = addRichField(group, {142, 31, 140, 20}, QString::fromUtf8(kVelocityCaption),
                                     "Расчетная скорость газа газопровода из стандартного ряда");
        addCaption(group, QString::fromUtf8(kReynoldsCaption), {143, 57, 100, 17}, CaptionSize::FitText);
        reynoldsField = addRichField(group, {142, 71, 140, 20}, QString::fromUtf8(kReynoldsCaption), nullptr);
        pressureDropCaption = addCaption(group, tableText(low.pressureDropCaption), {142, 89, 147, 27},
                                         CaptionSize::FixedWrapped);
        pressureDropField =
            addRichField(group, {142, 116, 140, 20}, tableText(low.pressureDropCaption), nullptr);

        // The block blinks the standard field by calling back with enabled true or false; the
        // lambda captures this Parts, of which blink is itself a member.
        blink = std::make_unique<BlinkBlock>(
            services.timers, [this](bool enabled) { standardDiameterField->setEnabled(enabled); });
    }

    // Emptied by a click on the specific-loss caption.
    GlobalVar specificLossValue;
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

DiameterResultGroup::DiameterResultGroup(Services& services, QWidget* parent)
    : QGroupBox(QStringLiteral("Результат расчета"), parent),
      parts_(std::make_unique<Parts>(services, this)) {
    styleGroupBox(this, {5, 275, 292, 152});
    // Clicks on the caption reach eventFilter; the destructor removes the filter again.
    parts_->specificLossCaption->installEventFilter(this);
}

// The caption outlives the parts by a moment; it must not reach them on its way out.
DiameterResultGroup::~DiameterResultGroup() {
    parts_->specificLossCaption->removeEventFilter(this);
}

void DiameterResultGroup::showSpecificLoss(const std::string& text) {
    parts_->specificLossField->setText(QString::fromStdString(text));
}

void DiameterResultGroup::showDesignDiameter(const std::string& text) {
    parts_->designDiameterField->setFromDatum(TData::string(text));
}

void DiameterResultGroup::showStandardDiameter(const std::string& text) {
    parts_->standardDiameterField->setText(QString::fromStdString(text));
    // The warning is longer than the field: its beginning must be what shows.
    parts_->standardDiameterField->setCursorPosition(0);
}

void DiameterResultGroup::showVelocity(const RoundedResult& velocity) {
    showAgainstLimit(*parts_->velocityField, velocity);
}

void DiameterResultGroup::showReynoldsNumber(const RoundedResult& reynolds) {
    showAgainstLimit(*parts_->reynoldsField, reynolds);
}

void DiameterResultGroup::addPressureDrop(double pressureDrop) {
    // Never cleared: the newest drop goes on top of the earlier ones.
    parts_->pressureDropField->addOnTop(QString::fromStdString(realToText(pressureDrop)),
                                        resultColour(false));
}

void DiameterResultGroup::blinkStandardDiameter() {
    // Called once at the end of each page calculation; BlinkBlock runs on the shared timers.
    parts_->blink->start();
}

void DiameterResultGroup::usePressureClass(const PressureClass& pressureClass) {
    // Only the caption labels change; the field contents stay as they were.
    parts_->specificLossCaption->setText(tableText(pressureClass.specificLossCaption));
    parts_->pressureDropCaption->setText(tableText(pressureClass.pressureDropCaption));
}

QList<QWidget*> DiameterResultGroup::focusOrder() const {
    const Parts& p = *parts_;
    // Row by row across the two columns: design diameter then velocity, standard diameter then
    // Reynolds number, specific loss then pressure drop.
    return {p.designDiameterField, p.velocityField,     p.standardDiameterField,
            p.reynoldsField,       p.specificLossField, p.pressureDropField};
}

bool DiameterResultGroup::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release on the specific-loss caption empties the value; other events and
    // objects pass untouched.
    if (watched == parts_->specificLossCaption && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        parts_->specificLossValue.store(TData{});
    }
    // The event is never consumed here: the base class's answer is returned, so the caption still
    // gets the release.
    return QGroupBox::eventFilter(watched, event);
}

} // namespace gasline
