#include "pages/velocity/rounded_result_display.h"

#include "elements/rich_text_field.h"

namespace gasline {

namespace {
// Windows colour values, as the field takes them.
constexpr int kBlack = 0;
constexpr int kRed = 255;
} // namespace

QString showRoundedResult(RichTextField& field, double rounded, bool aboveLimit) {
    field.clearText();
    field.setDatumText(TData::real(rounded));
    const QString shown = field.content();
    field.addOnTop(shown, aboveLimit ? kRed : kBlack);
    return shown;
}

} // namespace gasline
