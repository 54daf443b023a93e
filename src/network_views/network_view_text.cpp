#include "network_views/network_view_text.h"

#include "engineering/figure_text.h"

#include <cmath>

namespace gasline {

QString countText(std::size_t n, const char* one, const char* few, const char* many) {
    const std::size_t lastTwo = n % 100;
    const std::size_t last = n % 10;
    const char* word = lastTwo >= 11 && lastTwo <= 14 ? many
                       : last == 1                    ? one
                       : last >= 2 && last <= 4       ? few
                                                      : many;
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(word);
}

QString roundedText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return QString::fromStdString(plainText(std::round(value * scale) / scale));
}

QString quotedName(const QString& name) {
    return QStringLiteral("«") + name + QStringLiteral("»");
}

} // namespace gasline
