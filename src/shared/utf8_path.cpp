/*
 * Converts between UTF-8 text and filesystem paths through std::u8string, so the bytes are taken
 * as UTF-8 and not in the narrow native encoding.
 */
#include "shared/utf8_path.h"

namespace gasline {

std::filesystem::path pathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::filesystem::path savedFilePath(std::string_view utf8, std::string_view extension) {
    std::filesystem::path file = pathFromUtf8(utf8);
    if (!file.has_extension()) {
        file += pathFromUtf8(extension);
    }
    return file;
}

std::string utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace gasline
