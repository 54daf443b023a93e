#include "shared/file_identity.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace gasline {

#ifdef _WIN32

namespace {

std::optional<FileIdentity> identityOfHandle(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &information)) {
        return std::nullopt;
    }
    return FileIdentity{information.dwVolumeSerialNumber,
                        (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow};
}

} // namespace

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
    // Opened for no access at all, only to ask; a folder needs the backup flag to be opened.
    const HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    const std::optional<FileIdentity> identity = identityOfHandle(handle);
    CloseHandle(handle);
    return identity;
}

std::optional<FileIdentity> standardInputIdentity() {
    if (GetFileType(GetStdHandle(STD_INPUT_HANDLE)) != FILE_TYPE_DISK) {
        return std::nullopt;
    }
    return identityOfHandle(GetStdHandle(STD_INPUT_HANDLE));
}

#else

namespace {

FileIdentity identityOf(const struct stat& information) {
    return {static_cast<std::uint64_t>(information.st_dev), static_cast<std::uint64_t>(information.st_ino)};
}

} // namespace

std::optional<FileIdentity> fileIdentity(const std::filesystem::path& path) {
    struct stat information {};
    if (stat(path.c_str(), &information) != 0) {
        return std::nullopt;
    }
    return identityOf(information);
}

std::optional<FileIdentity> standardInputIdentity() {
    struct stat information {};
    if (fstat(0, &information) != 0) {
        return std::nullopt;
    }
    return identityOf(information);
}

#endif

} // namespace gasline
