#include "elements/text.h"

#include "formula/number_text.h"

namespace gasline {

QString datumToQString(const TData& datum) {
    return toQString(datumToText(datum));
}

} // namespace gasline
