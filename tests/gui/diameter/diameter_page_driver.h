#pragma once

#include "elements/numeric_edit.h"
#include "elements/rich_text_field.h"
#include "elements/text.h"
#include "gui/support/control_finder.h"
#include "pages/diameter/diameter_page.h"
#include "support/fakes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Field texts in failure messages as text rather than as a list of characters.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace gasline::testing {

// Captions of the controls, which are also their accessible names.
inline const QString kCategory = QStringLiteral("Категория сети");
inline const QString kMaterial = QStringLiteral("Материал газопровода");
inline const QString kAllowableLoss = QStringLiteral("Допустимые потери давления в сети");
inline const QString kPressure = QStringLiteral("Усредненное давление газа, абсолютное в сети");
inline const QString kFlow = QStringLiteral("Расход газа при нормальных условиях (нм3/час)");
inline const QString kLength = QStringLiteral("Длина газопровода (м)");
inline const QString kDensity = QStringLiteral("Плотность газа в стандартных условиях (кг/м3)");
inline const QString kDesignDiameter = QStringLiteral("Расчетный диаметр (мм)");
inline const QString kStandardDiameter = QStringLiteral("Стандарт. диаметр (мм)");
inline const QString kSpecificLoss = QStringLiteral("Удельные потери (Па/м)");
inline const QString kVelocity = QStringLiteral("Скорость газа (м/сек)");
inline const QString kReynolds = QStringLiteral("Число Рейнольдса");
inline const QString kPressureDrop = QStringLiteral("Падение давления на расч. длине газ-да (Па)");

inline const std::string kCheckInput = "Проверьте правильность исходных данных!";
inline const std::string kPageError = "ОШИБКА!";
inline const std::string kResultsError = "ОШИБКА!!!";

enum Category {
    LowPressureNetwork = 0,
    LowPressureDistribution = 1,
    LowPressureService = 2,
    MediumHighPressure = 3
};
enum Material { Steel = 0, Polyethylene = 1 };

inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);

// One diameter page with fake services, driven the way a user drives it.
class DiameterPageDriver {
public:
    DiameterPageDriver() { page.show(); }

    template <class Widget> Widget* control(const QString& accessibleName) {
        return findControl<Widget>(page, accessibleName);
    }

    QLabel* label(const QString& text) {
        for (QLabel* candidate : page.findChildren<QLabel*>()) {
            if (candidate->text() == text) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no label " << text.toStdString();
        return nullptr;
    }

    void chooseCategory(int index) { control<QComboBox>(kCategory)->setCurrentIndex(index); }
    void chooseMaterial(int index) { control<QComboBox>(kMaterial)->setCurrentIndex(index); }
    void choose(int category, int material) {
        chooseCategory(category);
        chooseMaterial(material);
    }

    // Selects the whole text of the field and types over it; an empty text erases it.
    void retype(const QString& field, const QString& text) {
        auto* edit = control<QLineEdit>(field);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(edit, text);
        }
    }

    // Calculate pressed with the diameter tab selected.
    void calculate() { page.calculate(); }

    QString text(const QString& field) { return control<QLineEdit>(field)->text(); }
    RichTextField* rich(const QString& field) { return control<RichTextField>(field); }

    std::size_t boxes(const std::string& title) const { return fake.boxes.count(title); }
    TData shared(const char* name) const { return fake.values.find(name).value_or(TData::breakValue()); }

    // The blink timer, once a calculation has started it.
    ManualTimer* runningTimer() {
        for (ManualTimer* timer : fake.timers.timers) {
            if (timer->isActive()) {
                return timer;
            }
        }
        return nullptr;
    }

    FakeServices fake;
    DiameterPage page{fake.services, nullptr};
};

} // namespace gasline::testing
