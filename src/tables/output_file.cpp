#include "tables/output_file.h"

#include "shared/utf8_path.h"
#include "tables/message_text.h"

namespace gasline::tables {
namespace {

bool sameFile(const CommandFile& a, const CommandFile& b) {
    if (a.identity || b.identity) {
        return a.identity == b.identity;
    }
    return !a.resolved.empty() && a.resolved == b.resolved;
}

} // namespace

CommandFile commandFile(const std::string& utf8Name, std::string what) {
    namespace fs = std::filesystem;
    const fs::path path = pathFromUtf8(utf8Name);
    CommandFile file{utf8Name, std::move(what), fileIdentity(path), {}};
    fs::path target;
    if (resolveLinks(path, target)) {
        return file; // a loop of links: nothing will be written there anyway
    }
    std::error_code error;
    file.resolved = fs::weakly_canonical(fs::absolute(target, error), error);
    if (error) {
        file.resolved = fs::absolute(target, error).lexically_normal();
    }
    return file;
}

Checked<Done> filesApart(const std::vector<CommandFile>& read, const std::vector<CommandFile>& written) {
    const auto clash = [](const CommandFile& file, const CommandFile& other) {
        return Fault{.line = 0, .message = shownText(file.utf8Name) + ": это " + other.what};
    };
    for (auto file = written.begin(); file != written.end(); ++file) {
        for (const CommandFile& other : read) {
            if (sameFile(*file, other)) {
                return clash(*file, other);
            }
        }
        for (auto other = written.begin(); other != file; ++other) {
            if (sameFile(*file, *other)) {
                return clash(*file, *other);
            }
        }
    }
    return Done{};
}

Checked<Done> openOutputFile(std::optional<FileReplacement>& file, const std::string& utf8Name,
                             const std::optional<FileIdentity>& input) {
    // Refused before anything is created: the result must not replace what it is computed from.
    if (Checked<Done> apart =
            filesApart({CommandFile{{}, kInputFile, input, {}}}, {commandFile(utf8Name, "файл результата")});
        !apart.ok()) {
        return apart;
    }
    file.emplace(pathFromUtf8(utf8Name));
    if (const std::error_code error = file->open()) {
        file.reset();
        return Fault{.line = 0,
                     .message =
                         shownText(utf8Name) + ": не удалось создать файл: " + saveFailureReason(error)};
    }
    return Done{};
}

} // namespace gasline::tables
