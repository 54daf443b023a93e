#pragma once

#include <QProxyStyle>

namespace gasline {

// Tabs padded as narrowly as on the desktop the form was laid out for: the two captions,
// trailing spaces and all, then fit the 300-pixel strip without scroll buttons.
class TabStripStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace gasline
