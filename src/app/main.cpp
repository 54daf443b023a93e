#include "app/program.h"
#include "shared/guarded_main.h"
#include "shared/program_arguments.h"

int main(int argc, char** argv) {
    // A project double-clicked on Windows may be named in letters of no ANSI code page.
    return gasline::guardedMain("gasline", 1,
                                [&] { return gasline::runProgram(gasline::utf8Arguments(argc, argv)); });
}
