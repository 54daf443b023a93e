#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

namespace gasline {

// Puts `bytes` in place as `file` only once all of them are written: they go to a new file
// in the same folder first, which then takes the name by rename. A failure at any step
// leaves the file that had the name as it was and no partial file behind. A name held by
// something other than a regular file (a folder, a named pipe, a device) is refused without
// being opened: opening a named pipe would wait for a reader for ever; so is a file without
// write permission. A symbolic link stays a link: the file it leads to is replaced, and
// keeps its permissions.
// Returns what went wrong, or an empty code when the file is in place.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes);

// The file a replacement of `file` writes into `target`: `file` itself, or the end of the
// chain of symbolic links it starts, each relative link read from its own folder. A link
// that leads nowhere names the file that will be created.
std::error_code resolveLinks(const std::filesystem::path& file, std::filesystem::path& target);

// The same replacement for a file written piece by piece, too large to be held whole: what
// `stream()` is given goes to the new file beside the target, and `commit()` puts it in
// place. Until then the target is untouched; a replacement destroyed without a successful
// commit removes its new file, so that a run that fails half-way leaves nothing behind.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path file);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Checks the target as `replaceFile` does and creates the new file beside it.
    std::error_code open();
    // Where the new file's bytes go; valid after a successful `open()`.
    std::ostream& stream() { return stream_; }
    // Writes out what is buffered, closes the new file and puts it in the target's place.
    // The first failure of any write, with its reason, is reported here.
    std::error_code commit();

private:
    class RecordingBuffer;

    std::filesystem::path file_;
    std::filesystem::path temporary_;
    std::unique_ptr<RecordingBuffer> buffer_;
    std::ostream stream_;
    bool committed_ = false;
    int pendingPlace_ = -1; // of the new file among the pending files (pending_files.h)
};

// The refusal of a name held by something that is neither a regular file nor a folder.
enum class FileReplacementError { NotRegularFile = 1 };
std::error_code make_error_code(FileReplacementError error);

// Why a file could not be saved, in the words of the interface (Russian), for the causes a
// user meets: no permission, no such folder, a full disk, a folder or some other object of
// that name, the file held open by another program. Other causes give the system's text.
std::string saveFailureReason(std::error_code error);

} // namespace gasline

template <> struct std::is_error_code_enum<gasline::FileReplacementError> : std::true_type {};
