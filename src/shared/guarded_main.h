#pragma once

#include <exception>
#include <new>

namespace gasline {

// Writes "PROGRAM: WHAT" on standard error without allocating: it is called when memory ran
// out.
void reportUncaught(const char* program, const char* what) noexcept;

// Runs `body`, the whole of a program's main, so that an exception nothing else caught
// ends the program with a line on standard error and the status `failure` instead of an
// abort (and a core dump) without a word.
template <typename Body> int guardedMain(const char* program, int failure, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        reportUncaught(program, "не хватает памяти");
    } catch (const std::exception& error) {
        reportUncaught(program, error.what());
    } catch (...) {
        reportUncaught(program, "непредвиденная ошибка");
    }
    return failure;
}

} // namespace gasline
