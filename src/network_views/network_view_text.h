#pragma once

// Words and numbers the network's pictures share: the scheme's labels, the profile's axes and
// the descriptions a screen reader reads in place of either picture.

#include <QString>
#include <cstddef>

namespace gasline {

// "1 участок", "3 участка", "12 участков": `n` with the form of the word Russian gives it.
QString countText(std::size_t n, const char* one, const char* few, const char* many);

// A figure to at most `decimals` decimals, without trailing zeros: "120", "15.5".
QString roundedText(double value, int decimals);

// "«name»".
QString quotedName(const QString& name);

} // namespace gasline
