#pragma once

#include <QAbstractButton>

namespace gasline {

// The flat owner-drawn button: cream face, a blue one-pixel frame while idle, a raised
// edge when hovered and a sunken one when pressed.
class FlatButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit FlatButton(const QString& text, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool hovered_ = false;
};

} // namespace gasline
