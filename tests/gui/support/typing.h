#pragma once

#include <QLineEdit>
#include <QTest>

namespace gasline::testing {

// Replaces a field's text as a user does: focus, select all, then type key by key (Cyrillic
// letters too, which QTest::keyClicks cannot send). An empty text erases the field.
inline void typeOver(QLineEdit& field, const QString& text) {
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(&field, Qt::Key_Backspace);
        return;
    }
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

} // namespace gasline::testing
