#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace gasline {

// The most a file or a stream read whole into memory may hold. A network of tens of
// thousands of sections is a few megabytes; the bound is far above any real one and keeps
// a wrong file (a disk image, /dev/zero) from taking all the memory.
inline constexpr std::size_t kWholeTextLimit = std::size_t{256} << 20;
// The bound as messages give it.
inline constexpr const char* kWholeTextLimitText = "256 МБ";

enum class WholeTextFault { CannotOpen, CannotRead, TooLarge };

// Why a text was not read whole, in the words of the interface; `kind` is what the file was
// to be opened as ("файл", "каталог").
std::string wholeTextFaultText(WholeTextFault fault, std::string_view kind);

// All that `in` holds, or why not: a failed read (not a mere end), or more than `limit`
// bytes, in which case no more than one byte past the limit is read.
std::variant<std::string, WholeTextFault> boundedText(std::istream& in, std::size_t limit = kWholeTextLimit);

// The same for the file named in UTF-8, as bytes.
std::variant<std::string, WholeTextFault> boundedFileText(const std::string& utf8Path,
                                                          std::size_t limit = kWholeTextLimit);

// All of the file named in UTF-8, as bytes, or nothing when it cannot be opened or read or
// is larger than kWholeTextLimit.
std::optional<std::string> wholeFileText(const std::string& utf8Path);

} // namespace gasline
