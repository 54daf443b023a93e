#pragma once

#include <QString>

namespace gasline {

class RichTextField;

// Velocity and Reynolds number are shown to hundredths.
inline constexpr double kDisplayStep = 0.01;

// Writes a rounded result into a velocity or Reynolds field: the field is cleared, takes
// the value as plain text, and that text, read back, is added on top, red when the value
// lies above its limit and black otherwise. Only that first line shows; the plain copy
// stays below it. Returns the text read back.
QString showRoundedResult(RichTextField& field, double rounded, bool aboveLimit);

} // namespace gasline
