#pragma once

#include <string>
#include <string_view>

namespace gasline {

// Every occurrence of `search` in `text` becomes `replacement`, case-sensitive, scanning
// from left to right and going on after each inserted replacement, so that an inserted
// value is never searched again. An empty `search` leaves the text as it is.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

} // namespace gasline
