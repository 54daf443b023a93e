#pragma once

#include <QLabel>
#include <QPointer>

namespace gasline {

// A short note that floats just below a field, where the user is looking, without taking
// the focus or moving anything on the page. Its accessible name is its text.
class FieldHint : public QLabel {
    Q_OBJECT
public:
    explicit FieldHint(QWidget& field);

    // Shows `text` under the field, in front of the window.
    void showText(const QString& text);

private:
    QWidget& field_;
};

} // namespace gasline
