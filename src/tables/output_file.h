#pragma once

#include "report/file_replacement.h"
#include "shared/fault.h"
#include "shared/file_identity.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gasline::tables {

// A file a command reads or writes, as much of it as tells it from the others.
struct CommandFile {
    std::string utf8Name; // as the user gave it
    std::string what;     // what it is to the command, as a message names it: "файл входа"
    std::optional<FileIdentity> identity; // when the file exists
    // The absolute name the file will be written under, links followed: the only thing that
    // tells two names of one file apart while the file does not exist yet.
    std::filesystem::path resolved;
};

// What the input is called when another file is refused for being it.
inline constexpr const char* kInputFile = "файл входа";

// The file named `utf8Name`, known as `what`.
CommandFile commandFile(const std::string& utf8Name, std::string what);

// Whether every written file is a file of its own: the fault names the first of `written`
// that is one of `read` or an earlier one of `written` (under whatever name, or through
// standard input), and why it must not be written.
Checked<Done> filesApart(const std::vector<CommandFile>& read, const std::vector<CommandFile>& written);

// The file --output names: refused when it is the input itself (under whatever name, or
// through standard input), otherwise a replacement opened beside it; the fault says why it
// cannot be written, naming the file.
Checked<Done> openOutputFile(std::optional<FileReplacement>& file, const std::string& utf8Name,
                             const std::optional<FileIdentity>& input);

} // namespace gasline::tables
