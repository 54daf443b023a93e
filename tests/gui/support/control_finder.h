#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace gasline::testing {

// The control inside `root` that assistive tools know by `name`, or, where no control has that
// accessible name, the one whose object name it is. The test fails when there is none or
// when two controls carry the accessible name, so a driver never acts on the wrong one.
template <class Widget = QWidget> Widget* findControl(const QWidget& root, const QString& name) {
    Widget* found = nullptr;
    for (Widget* candidate : root.findChildren<Widget*>()) {
        if (candidate->accessibleName() == name) {
            EXPECT_EQ(found, nullptr) << "two controls named " << name.toStdString();
            found = found ? found : candidate;
        }
    }
    for (Widget* candidate : root.findChildren<Widget*>()) {
        if (found == nullptr && candidate->objectName() == name) {
            found = candidate;
        }
    }
    EXPECT_NE(found, nullptr) << "no control named " << name.toStdString();
    return found;
}

} // namespace gasline::testing
