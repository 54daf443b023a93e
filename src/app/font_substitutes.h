#pragma once

namespace gasline {

// The forms are laid out for "MS Sans Serif"; where that face is missing, a face of about
// its width stands in, so that captions sized to their text and the tab headers still fit.
// Call once at start, before any window is built.
void installFontSubstitutes();

} // namespace gasline
