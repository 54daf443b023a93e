#pragma once

#include "elements/rich_text_field.h"
#include "formula/number_text.h"
#include "gui/support/control_finder.h"
#include "gui/support/typing.h"
#include "pages/velocity/velocity_page.h"
#include "support/fakes.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace gasline {
inline void PrintTo(const TData& datum, std::ostream* out) {
    *out << "TData(kind " << static_cast<int>(datum.kind()) << ", \"" << datumToText(datum) << "\")";
}
} // namespace gasline

namespace gasline::testing {

// The velocity page in a window of its own, with every outside service faked.
class VelocityPageTest : public ::testing::Test {
protected:
    VelocityPageTest() { window.show(); }

    // The control that assistive tools know by `name`, or that carries it as object name.
    template <class Widget = QWidget> Widget& control(const QString& name) {
        Widget* found = findControl<Widget>(window, name);
        if (found == nullptr) {
            throw std::runtime_error("no control named " + name.toStdString());
        }
        return *found;
    }

    void type(const QString& fieldName, const QString& text) {
        typeOver(control<QLineEdit>(fieldName), text);
    }
    void empty(const QString& fieldName) { typeOver(control<QLineEdit>(fieldName), QString()); }

    // Calculate pressed while the velocity tab is selected.
    void calculate() { page.calculate(); }

    RichTextField& result(const QString& name) { return control<RichTextField>(name); }
    TData shared(const char* name) const { return fake.values.find(name).value_or(TData::breakValue()); }

    FakeServices fake;
    QWidget window;
    VelocityPage page{fake.services, &window};
};

inline const QString kDiameter = QStringLiteral("Диаметр газопровода (мм)");
inline const QString kFlow = QStringLiteral("Расход газа при нормальных условиях (нм3/час)");
inline const QString kPressure = QStringLiteral("Усредненное давление газа, абсолютное в сети (МПа)");
inline const QString kVelocity = QStringLiteral("Скорость газа (м/сек)");
inline const QString kReynolds = QStringLiteral("Число Рейнольдса");
inline const QString kSpecificLoss = QStringLiteral("Удельные потери (Па/м)");
inline const QString kPressureDrop = QStringLiteral("Падение давления на расч. длине газ-да (Па)");

inline const QColor kBlack(0, 0, 0);
inline const QColor kRed(255, 0, 0);

inline const RecordedBox kCheckInputBox{"Проверьте правильность исходных данных!", "ОШИБКА!"};

} // namespace gasline::testing
