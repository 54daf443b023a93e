/*
 * Gives the command-line arguments as UTF-8 strings. On Windows it ignores argc and argv, splits
 * the process's wide command line again with CommandLineToArgvW and converts each argument.
 * Elsewhere argv is copied as it stands.
 */
#include "shared/program_arguments.h"

#ifdef _WIN32
#include <windows.h>
// windows.h must come first
#include <shellapi.h>
#endif

namespace gasline {

#ifdef _WIN32
namespace {

std::string utf8FromWide(const wchar_t* wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    // The size counts the closing zero, so 1 means an empty argument and 0 a failed conversion,
    // and both give empty text.
    if (size <= 1) {
        return {};
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
    text.pop_back(); // the closing zero
    return text;
}

} // namespace

std::vector<std::string> utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (wide == nullptr) {
        return arguments;
    }
    for (int k = 0; k < count; ++k) {
        arguments.push_back(utf8FromWide(wide[k]));
    }
    LocalFree(wide);
    return arguments;
}
#else
std::vector<std::string> utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}
#endif

} // namespace gasline
