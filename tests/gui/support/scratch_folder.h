#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace gasline::testing {

// A folder of its own for each test's files, removed afterwards.
struct ScratchFolder {
    ScratchFolder()
        : path(std::filesystem::temp_directory_path() /
               ("gasline-gui-" + std::to_string(::getpid()) + "-" + std::to_string(++counter()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path;
};

} // namespace gasline::testing
