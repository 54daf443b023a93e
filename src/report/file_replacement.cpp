#include "report/file_replacement.h"

#include "report/pending_files.h"

#include <cerrno>
#include <fstream>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace gasline {

namespace fs = std::filesystem;

namespace {

class FileReplacementCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "gasline file replacement"; }
    std::string message(int) const override { return "not a regular file"; }
};

const FileReplacementCategory kCategory;

constexpr const char* kHeldOpen = "файл открыт в другой программе; закройте его и повторите";
constexpr const char* kDiskFull = "на диске не хватает места";
constexpr const char* kNoPermission = "нет прав на запись в эту папку или в этот файл";
constexpr const char* kNoFolder = "такой папки нет";

struct ReasonRow {
    std::errc condition;
    const char* reason;
};

const ReasonRow kReasons[] = {
    {std::errc::permission_denied, kNoPermission},
    {std::errc::operation_not_permitted, kNoPermission},
    {std::errc::read_only_file_system, "диск защищен от записи"},
    {std::errc::no_such_file_or_directory, kNoFolder},
    {std::errc::not_a_directory, kNoFolder},
    {std::errc::no_space_on_device, kDiskFull},
    {std::errc::file_too_large, "файл больше, чем допускает диск"},
    {std::errc::is_a_directory, "под этим именем в папке уже есть папка"},
    {std::errc::device_or_resource_busy, kHeldOpen},
    {std::errc::text_file_busy, kHeldOpen},
};

// How many names beside the target are tried for the new file before giving up.
constexpr int kTemporaryNameAttempts = 100;

// How many links in a row are followed before the name is taken for a loop, as the
// system itself gives up.
constexpr int kLinkLevels = 40;

// The streams give no reason of their own; the C library underneath leaves it in errno.
std::error_code lastStreamError() {
    return errno != 0 ? std::error_code(errno, std::generic_category())
                      : std::make_error_code(std::errc::io_error);
}

// A name beside `file` that nothing holds yet.
std::error_code freeTemporaryName(const fs::path& file, fs::path& name) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        // Appended piece by piece: GCC 12 mis-warns about the concatenated string at -O3.
        fs::path candidate = file;
        candidate += ".";
        candidate += std::to_string(attempt);
        candidate += ".tmp";
        std::error_code error;
        const fs::file_status status = fs::symlink_status(candidate, error);
        if (status.type() == fs::file_type::not_found) {
            name = std::move(candidate);
            return {};
        }
        if (error) {
            return error;
        }
    }
    return std::make_error_code(std::errc::file_exists);
}

// Puts the new file in the old one's place in one step. On Windows the library's rename
// reports every failure but a denied access as a plain input/output error; the system's
// own code says more, a file held open by another program above all.
std::error_code moveIntoPlace(const fs::path& from, const fs::path& to) {
#ifdef _WIN32
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return {};
    }
    return {static_cast<int>(GetLastError()), std::system_category()};
#else
    std::error_code error;
    fs::rename(from, to, error);
    return error;
#endif
}

} // namespace

// Lets the bytes through to the file and keeps the reason of the first failure: the stream
// above says only that something failed, and by the time the writer looks, errno may tell
// of something else.
class FileReplacement::RecordingBuffer : public std::streambuf {
public:
    std::error_code open(const fs::path& file) {
        errno = 0;
        if (!file_.open(file, std::ios::out | std::ios::binary | std::ios::trunc)) {
            return lastStreamError();
        }
        return {};
    }
    // Writes out and closes the file; the first failure of all the writes.
    std::error_code close() {
        if (!error_) {
            sync();
        }
        errno = 0;
        if (!file_.close() && !error_) {
            error_ = lastStreamError();
        }
        return error_;
    }

protected:
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        if (error_) {
            return 0;
        }
        errno = 0;
        const std::streamsize written = file_.sputn(bytes, count);
        if (written != count) {
            error_ = lastStreamError();
        }
        return written;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    int sync() override {
        if (error_) {
            return -1;
        }
        errno = 0;
        if (file_.pubsync() != 0) {
            error_ = lastStreamError();
            return -1;
        }
        return 0;
    }

private:
    std::filebuf file_;
    std::error_code error_;
};

std::error_code make_error_code(FileReplacementError error) {
    return {static_cast<int>(error), kCategory};
}

std::string saveFailureReason(std::error_code error) {
    if (error == FileReplacementError::NotRegularFile) {
        return "под этим именем в папке не обычный файл, а другой объект (канал или устройство)";
    }
#ifdef _WIN32
    // Windows reports these by codes of its own, which the portable conditions do not name.
    if (error.category() == std::system_category()) {
        switch (error.value()) {
        case 32: // ERROR_SHARING_VIOLATION
        case 33: // ERROR_LOCK_VIOLATION
            return kHeldOpen;
        case 5: // ERROR_ACCESS_DENIED
            return kNoPermission;
        case 2: // ERROR_FILE_NOT_FOUND
        case 3: // ERROR_PATH_NOT_FOUND
            return kNoFolder;
        case 39:  // ERROR_HANDLE_DISK_FULL
        case 112: // ERROR_DISK_FULL
            return kDiskFull;
        default:
            break;
        }
    }
#endif
    for (const ReasonRow& row : kReasons) {
        if (error == row.condition) {
            return row.reason;
        }
    }
#ifdef EDQUOT
    if (error == std::error_code(EDQUOT, std::generic_category())) {
        return kDiskFull;
    }
#endif
    return "ошибка записи (" + error.message() + ")";
}

std::error_code resolveLinks(const fs::path& file, fs::path& target) {
    target = file;
    for (int level = 0; level < kLinkLevels; ++level) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(target, error))) {
            return {};
        }
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            return error;
        }
        // A relative link names its target from the link's own folder.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

namespace {

const fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// A name held by a folder or by something that is not a regular file is not replaced, nor
// a file the user may not write: replacing it by rename would get round its protection.
// The mode is asked as well as the system, since the system lets the superuser write
// anything.
std::error_code refusedTarget(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::directory) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (status.type() == fs::file_type::not_found) {
        return {};
    }
    if (error) {
        return error;
    }
    if (status.type() != fs::file_type::regular) {
        return FileReplacementError::NotRegularFile;
    }
    if ((status.permissions() & kAnyWrite) == fs::perms::none) {
        return std::make_error_code(std::errc::permission_denied);
    }
#ifndef _WIN32
    if (access(file.c_str(), W_OK) != 0) {
        return {errno, std::generic_category()};
    }
#endif
    return {};
}

} // namespace

FileReplacement::FileReplacement(fs::path file)
    : file_(std::move(file)), buffer_(std::make_unique<RecordingBuffer>()), stream_(buffer_.get()) {}

FileReplacement::~FileReplacement() {
    if (!committed_ && !temporary_.empty()) {
        buffer_->close();
        std::error_code ignored;
        fs::remove(temporary_, ignored);
    }
    forgetPendingFile(pendingPlace_);
}

std::error_code FileReplacement::open() {
    // Something else than a regular file at the end of the links is refused before they are
    // followed: a link of /proc names a pipe by a name that is no path.
    std::error_code error = refusedTarget(file_);
    fs::path target;
    if (!error) {
        error = resolveLinks(file_, target);
    }
    if (!error) {
        file_ = std::move(target);
        error = freeTemporaryName(file_, temporary_);
    }
    if (!error) {
        // Noted before it is created, so that no moment leaves it behind on an interrupt.
        pendingPlace_ = notePendingFile(temporary_);
        error = buffer_->open(temporary_);
    }
    if (error) {
        forgetPendingFile(pendingPlace_);
        pendingPlace_ = -1;
        temporary_.clear(); // nothing was created
        return error;
    }
    // The replacement is as private as the file it replaces before any byte goes into it.
    std::error_code ignored;
    if (const fs::file_status status = fs::status(file_, ignored); fs::is_regular_file(status)) {
        fs::permissions(temporary_, status.permissions(), error);
    }
    return error;
}

std::error_code FileReplacement::commit() {
    stream_.flush();
    std::error_code error = buffer_->close();
    if (!error) {
        error = moveIntoPlace(temporary_, file_);
    }
    committed_ = !error;
    if (committed_) {
        forgetPendingFile(pendingPlace_);
        pendingPlace_ = -1;
    }
    return error;
}

std::error_code replaceFile(const fs::path& file, std::string_view bytes) {
    FileReplacement replacement(file);
    if (const std::error_code error = replacement.open()) {
        return error;
    }
    replacement.stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return replacement.commit();
}

} // namespace gasline
