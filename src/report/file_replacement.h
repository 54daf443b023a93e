#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace gasline {

// Puts `bytes` in place as `file` only once all of them are written: they go to a new file
// in the same folder first, which then takes the name by rename. A failure at any step
// leaves the file that had the name as it was and no partial file behind. A name held by
// something other than a regular file (a folder, a named pipe, a device) is refused without
// being opened: opening a named pipe would wait for a reader for ever.
// Returns what went wrong, or an empty code when the file is in place.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view bytes);

// The refusal of a name held by something that is neither a regular file nor a folder.
enum class FileReplacementError { NotRegularFile = 1 };
std::error_code make_error_code(FileReplacementError error);

// Why a file could not be saved, in the words of the interface (Russian), for the causes a
// user meets: no permission, no such folder, a full disk, a folder or some other object of
// that name, the file held open by another program. Other causes give the system's text.
std::string saveFailureReason(std::error_code error);

} // namespace gasline

template <> struct std::is_error_code_enum<gasline::FileReplacementError> : std::true_type {};
