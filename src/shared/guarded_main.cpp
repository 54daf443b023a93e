#include "shared/guarded_main.h"

#include <cstdio>

namespace gasline {

void reportUncaught(const char* program, const char* what) noexcept {
    std::fputs(program, stderr);
    std::fputs(": ", stderr);
    std::fputs(what, stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
}

} // namespace gasline
