#pragma once

#include "elements/numeric_edit.h"
#include "elements/rich_text_field.h"
#include "elements/text.h"
#include "gui/diameter/diameter_captions.h"
#include "gui/diameter/material_choice.h"
#include "gui/support/control_finder.h"
#include "gui/support/typing.h"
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

inline const std::string kCheckInput = "Проверьте правильность исходных данных!";
inline const std::string kPageError = "ОШИБКА!";
inline const std::string kResultsError = "ОШИБКА!!!";

enum Category {
    LowPressureNetwork = 0,
    LowPressureDistribution = 1,
    LowPressureService = 2,
    MediumHighPressure = 3
};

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
    void chooseMaterial(PipeKind material) {
        testing::chooseMaterial(*control<QComboBox>(kMaterial), material);
    }
    void choose(int category, PipeKind material) {
        chooseCategory(category);
        chooseMaterial(material);
    }

    // Selects the whole text of the field and types over it; an empty text erases it.
    void retype(const QString& field, const QString& text) { typeOver(*control<QLineEdit>(field), text); }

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

// The results a calculation shows, as the user reads them.
struct Results {
    const char* designDiameter;
    const char* specificLoss;
    const char* standardDiameter;
    const char* velocity;
    QColor velocityColour;
    const char* reynolds;
    const char* pressureDrop;
};

inline void expectResults(DiameterPageDriver& driver, const Results& expected) {
    EXPECT_EQ(driver.text(kDesignDiameter), QString::fromUtf8(expected.designDiameter));
    EXPECT_EQ(driver.text(kSpecificLoss), QString::fromUtf8(expected.specificLoss));
    EXPECT_EQ(driver.text(kStandardDiameter), QString::fromUtf8(expected.standardDiameter));
    EXPECT_EQ(driver.rich(kVelocity)->content(), QString::fromUtf8(expected.velocity));
    EXPECT_EQ(driver.rich(kVelocity)->firstLineColour(), expected.velocityColour);
    EXPECT_EQ(driver.rich(kReynolds)->content(), QString::fromUtf8(expected.reynolds));
    EXPECT_EQ(driver.rich(kReynolds)->firstLineColour(), kRed);
    EXPECT_EQ(driver.rich(kPressureDrop)->firstLine(), QString::fromUtf8(expected.pressureDrop));
    EXPECT_EQ(driver.rich(kPressureDrop)->firstLineColour(), kBlack);
}

} // namespace gasline::testing
