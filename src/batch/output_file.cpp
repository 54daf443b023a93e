#include "batch/output_file.h"

#include "batch/message_text.h"
#include "shared/utf8_path.h"

namespace gasline::batch {

std::string openOutputFile(std::optional<FileReplacement>& file, const std::string& utf8Name,
                           const std::optional<FileIdentity>& input) {
    // Refused before anything is created: the result must not replace what it is computed from.
    const std::filesystem::path path = pathFromUtf8(utf8Name);
    const std::optional<FileIdentity> output = fileIdentity(path);
    if (output && output == input) {
        return shownText(utf8Name) + ": это файл входа";
    }
    file.emplace(path);
    if (const std::error_code error = file->open()) {
        file.reset();
        return shownText(utf8Name) + ": не удалось создать файл: " + saveFailureReason(error);
    }
    return {};
}

} // namespace gasline::batch
