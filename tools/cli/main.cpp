// gasline-cli: the diameter page's calculation for every row of a table of sections.
#include "batch/batch_run.h"
#include "batch/section_columns.h"

#include <cstdio>
#include <iostream>
#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

int main(int argc, char** argv) {
    using namespace gasline::batch;
    std::ios::sync_with_stdio(false);
    Environment environment{std::cin,
                            std::cout,
                            std::cerr,
                            isatty(fileno(stderr)) != 0,
                            [] { return std::chrono::steady_clock::now(); },
                            [] { return std::make_unique<SectionColumns>(); }};
    return runCommandLine(std::vector<std::string>(argv + 1, argv + argc), environment);
}
