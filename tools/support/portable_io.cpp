/*
 * Switches standard output and error to binary mode on Windows; elsewhere does nothing.
 */
#include "support/portable_io.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#endif

namespace gasline::tools {

#ifdef _WIN32
void useLfLineEnds() {
    // Buffered text is flushed under the old mode first.
    std::fflush(stdout);
    std::fflush(stderr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
#else
void useLfLineEnds() {}
#endif

} // namespace gasline::tools
