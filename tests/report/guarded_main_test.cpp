// No exception ends a program by abort: what its main let through is one line on standard
// error and a failure status.
#include "shared/guarded_main.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace gasline {
namespace {

TEST(GuardedMain, AnEscapingExceptionIsALineAndAFailureStatus) {
    const struct {
        const char* name;
        std::function<int()> body;
        int status;
        std::string error;
    } cases[] = {
        {"a normal end", [] { return 1; }, 1, ""},
        {"memory ran out", []() -> int { throw std::bad_alloc(); }, 7, "tool: не хватает памяти\n"},
        {"a library's exception", []() -> int { throw std::length_error("basic_string::_M_create"); }, 7,
         "tool: basic_string::_M_create\n"},
        {"something else", []() -> int { throw 42; }, 7, "tool: непредвиденная ошибка\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStderr();
        const int status = guardedMain("tool", 7, c.body);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.error);
        EXPECT_EQ(status, c.status);
    }
}

} // namespace
} // namespace gasline
