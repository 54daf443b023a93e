#include "app/form_geometry.h"

namespace gasline {

namespace {

// Two 4-pixel sizing borders across; the same plus a 19-pixel caption down.
constexpr QSize kSizeableFrame(8, 27);

} // namespace

void placeSizeableForm(QWidget& form, QPoint outerTopLeft, QSize outerSize) {
    form.move(outerTopLeft);
    form.resize(outerSize - kSizeableFrame);
}

} // namespace gasline
