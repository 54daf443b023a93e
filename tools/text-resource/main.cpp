// Build step: turns a UTF-8 text file of the source tree into the form the program
// carries it in: Windows-1251 bytes, CR LF line breaks, one zero byte at the end.
// A single line break at the very end of the file is dropped, so that editors that
// end every file with one do not change the text.
#include "report/file_replacement.h"
#include "shared/cp1251.h"
#include "shared/guarded_main.h"
#include "shared/utf8_path.h"
#include "support/portable_io.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

int run(int argc, char** argv) {
    gasline::tools::useLfLineEnds();
    const std::vector<std::string> args = gasline::tools::utf8Arguments(argc, argv);
    if (args.size() != 3) {
        std::cerr << "usage: gasline-text-resource INPUT OUTPUT\n";
        return 2;
    }
    std::ifstream in(gasline::pathFromUtf8(args[1]), std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << args[1] << '\n';
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    std::string crlf;
    crlf.reserve(text.size() + text.size() / 20);
    for (const char c : text) {
        if (c == '\r') {
            continue;
        }
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    std::string bytes = gasline::cp1251::fromUtf8(crlf);
    bytes += '\0';
    // Replaced whole, so that a build stopped half-way never leaves a cut resource behind.
    if (const std::error_code error = gasline::replaceFile(gasline::pathFromUtf8(args[2]), bytes)) {
        std::cerr << "cannot write " << args[2] << ": " << gasline::saveFailureReason(error) << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return gasline::guardedMain("gasline-text-resource", 1, [&] { return run(argc, argv); });
}
