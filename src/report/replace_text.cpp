#include "report/replace_text.h"

namespace gasline {

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    if (search.empty()) {
        // Nothing to look for: an empty text would match everywhere and never move on.
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    for (std::size_t found = text.find(search); found != std::string_view::npos;
         found = text.find(search, pos)) {
        result.append(text.substr(pos, found - pos));
        result.append(replacement);
        pos = found + search.size();
    }
    result.append(text.substr(pos));
    return result;
}

} // namespace gasline
