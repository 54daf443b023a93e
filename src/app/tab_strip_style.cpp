#include "app/tab_strip_style.h"

namespace gasline {

namespace {

// Six pixels either side of the caption.
constexpr int kTabHorizontalSpace = 12;

} // namespace

int TabStripStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    if (metric == PM_TabBarTabHSpace) {
        return kTabHorizontalSpace;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace gasline
