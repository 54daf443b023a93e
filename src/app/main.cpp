#include "app/program.h"

int main(int argc, char** argv) {
    return gasline::runProgram(argc, argv);
}
