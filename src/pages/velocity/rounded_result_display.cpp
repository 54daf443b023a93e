#include "pages/velocity/rounded_result_display.h"

#include "elements/rich_text_field.h"

namespace gasline {

QString showRoundedResult(RichTextField& field, double rounded, bool aboveLimit) {
    field.clearText();
    field.setDatumText(TData::real(rounded));
    const QString shown = field.content();
    field.addOnTop(shown, aboveLimit ? RichTextField::kRed : RichTextField::kBlack);
    return shown;
}

} // namespace gasline
