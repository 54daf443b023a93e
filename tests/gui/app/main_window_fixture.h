#pragma once

#include "app/font_substitutes.h"
#include "app/main_window.h"
#include "gui/support/control_finder.h"
#include "gui/support/typing.h"
#include "support/fakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace gasline::testing {

// The main window's tabs, in their order.
constexpr int kDiameterTab = 0;
constexpr int kVelocityTab = 1;

// The program's top-level windows of a kind.
template <class Window> QList<Window*> topLevel() {
    QList<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget)) {
            found << window;
        }
    }
    return found;
}

// The whole program on fake services, started as main() starts it.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() { window.start(); }
    // Before the window is built, as main() does it.
    static void SetUpTestSuite() { installFontSubstitutes(); }

    QTabBar* tabs() { return window.findChild<QTabBar*>(); }
    DiameterPage* diameterPage() { return window.findChild<DiameterPage*>(); }
    VelocityPage* velocityPage() { return window.findChild<VelocityPage*>(); }
    QAbstractButton* calculateButton() {
        return findControl<QAbstractButton>(window, QStringLiteral("Расчитать"));
    }

    void clickTab(int index) {
        QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(index).center());
    }
    void clickCalculate() { QTest::mouseClick(calculateButton(), Qt::LeftButton); }

    // The part of the main form that the user sees at `point` of its client area.
    QWidget* partOnTopAt(QPoint point) {
        QWidget* const client = window.centralWidget();
        QWidget* part = client->childAt(point);
        while (part != nullptr && part->parentWidget() != client) {
            part = part->parentWidget();
        }
        return part;
    }
    // The page the user sees where both pages lie.
    QWidget* pageOnTop() {
        const QRect shared = diameterPage()->geometry() & velocityPage()->geometry();
        return partOnTopAt(shared.center());
    }

    template <class Widget> Widget* control(QWidget* page, const QString& accessibleName) {
        return findControl<Widget>(*page, accessibleName);
    }

    TData shared(const char* name) const { return fakes.values.find(name).value_or(TData::breakValue()); }

    FakeServices fakes;
    MainWindow window{fakes.services};
};

} // namespace gasline::testing
