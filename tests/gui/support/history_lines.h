#pragma once

#include "elements/rich_text_field.h"

#include <QString>

namespace gasline::testing {

// What a history-keeping result field holds after `line` is added on top of `before`: the
// newest lines only, as many as the field keeps.
inline QString addedOnTop(const QString& line, const QString& before) {
    QStringList lines = (line + QLatin1Char('\n') + before).split(QLatin1Char('\n'));
    lines = lines.mid(0, RichTextField::kHistoryLines);
    return lines.join(QLatin1Char('\n'));
}

} // namespace gasline::testing
