#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace gasline {

// What makes a file the same file under any name: its device and its number there (the
// volume's serial number and the file index on Windows). Two names, or a name and an open
// stream, are the same file exactly when their identities are equal.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file `path` names, following links; none when nothing is there or it
// cannot be asked.
std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path);

// The identity of what the process's standard input reads from, when it is a file.
std::optional<FileIdentity> standardInputIdentity();

} // namespace gasline
