#pragma once

#include <QWidget>

namespace gasline {

// A horizontal progress bar whose filled part is a vertical gradient from the system's
// inactive-caption-text colour (top) to light blue (bottom).
class GradientProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit GradientProgressBar(QWidget* parent = nullptr);

    void setMaximum(int maximum);
    int maximum() const { return maximum_; }
    // Clamped to 0 ... maximum.
    void setValue(int value);
    int value() const { return value_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximum_ = 100;
    int value_ = 0;
};

} // namespace gasline
