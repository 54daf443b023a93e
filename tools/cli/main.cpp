// gasline-cli: the diameter page's calculation for every row of a table of sections, and
// the network command.
#include "batch/batch_run.h"
#include "batch/section_columns.h"
#include "network_files/network_command.h"
#include "report/pending_files.h"
#include "shared/guarded_main.h"
#include "support/portable_io.h"

#include <cstdio>
#include <iostream>
#include <sys/stat.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

bool isTerminal(std::FILE* stream) {
#ifdef _WIN32
    return _isatty(_fileno(stream)) != 0;
#else
    return isatty(fileno(stream)) != 0;
#endif
}

// The size of a stream that is a regular file, so that the progress bar can show how far
// the run has come; 0 for a pipe or a terminal.
std::uint64_t regularFileSize(std::FILE* stream) {
#ifdef _WIN32
    struct _stat64 info {};
    const bool regular = _fstat64(_fileno(stream), &info) == 0 && (info.st_mode & _S_IFREG) != 0;
#else
    struct stat info {};
    const bool regular = fstat(fileno(stream), &info) == 0 && S_ISREG(info.st_mode);
#endif
    return regular ? static_cast<std::uint64_t>(info.st_size) : 0;
}

int run(int argc, char** argv) {
    using namespace gasline::batch;
    const std::vector<std::string> arguments = gasline::tools::utf8Arguments(argc, argv);
    gasline::tools::useLfLineEnds();
#ifdef _WIN32
    // The table is read as bytes: in text mode a CR LF would lose its CR and a byte 0x1A
    // would end the input.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    std::ios::sync_with_stdio(false);
    // A long --output stopped by Ctrl+C leaves no half-written file beside the target.
    gasline::removePendingFilesOnInterrupt();
    Environment environment{{std::cin, std::cout, std::cerr, isTerminal(stderr), regularFileSize(stdin),
                             [] { return std::chrono::steady_clock::now(); },
                             gasline::standardInputIdentity()},
                            [](const auto& check) { return std::make_unique<SectionColumns>(check); }};
    std::vector<std::string> rest(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
    if (!rest.empty() && rest.front() == gasline::network::kNetworkCommand) {
        rest.erase(rest.begin());
        return gasline::network::runNetworkCommand(rest, environment);
    }
    return runCommandLine(rest, environment);
}

} // namespace

int main(int argc, char** argv) {
    return gasline::guardedMain("gasline-cli", 2, [&] { return run(argc, argv); });
}
