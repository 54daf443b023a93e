// Whole inputs are read up to a bound and no further, so that a wrong file (a device, a disk
// image) is refused instead of filling the memory.
#include "shared/whole_file.h"

#include <gtest/gtest.h>
#include <istream>
#include <streambuf>
#include <string>

namespace gasline {
namespace {

// `length` bytes of 'x' (without end when `length` is npos), counting what is taken; a
// read past `failAt` fails as a broken disk does.
class CountingSource : public std::streambuf {
public:
    CountingSource(std::size_t length, std::size_t failAt) : length_(length), failAt_(failAt) {}
    std::size_t given() const { return given_; }

protected:
    int_type underflow() override {
        if (given_ >= failAt_) {
            throw std::ios_base::failure("read error");
        }
        const std::size_t count = std::min({buffer_.size(), length_ - given_, failAt_ - given_});
        if (count == 0) {
            return traits_type::eof();
        }
        given_ += count;
        setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    std::string buffer_ = std::string(4096, 'x');
    std::size_t length_;
    std::size_t failAt_;
    std::size_t given_ = 0;
};

TEST(BoundedText, ReadsUpToTheLimitAndNoFurther) {
    constexpr std::size_t kLimit = 100000;
    constexpr std::size_t kNoEnd = std::string::npos;
    const struct {
        const char* name;
        std::size_t length;
        std::size_t failAt;
        std::variant<std::string, WholeTextFault> expected;
        std::size_t mostTaken; // bytes the read may take from the source
    } cases[] = {
        {"empty", 0, kNoEnd, std::string(), 0},
        {"exactly the limit", kLimit, kNoEnd, std::string(kLimit, 'x'), kLimit},
        {"one byte more", kLimit + 1, kNoEnd, WholeTextFault::TooLarge, kLimit + 1},
        {"a source without end", kNoEnd, kNoEnd, WholeTextFault::TooLarge, kLimit + 1},
        {"a failing read", kNoEnd, 5000, WholeTextFault::CannotRead, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountingSource source(c.length, c.failAt);
        std::istream in(&source);
        EXPECT_EQ(boundedText(in, kLimit), c.expected);
        // The source's buffer is 4096 bytes: what was taken beyond the read shows in `given`.
        EXPECT_LE(source.given(), c.mostTaken + 4096);
        EXPECT_EQ(source.given() - static_cast<std::size_t>(source.in_avail()), c.mostTaken);
    }
}

TEST(BoundedText, AFileThatCannotBeOpenedIsToldApart) {
    EXPECT_EQ(boundedFileText("/nonexistent/gasline/file.csv"),
              (std::variant<std::string, WholeTextFault>(WholeTextFault::CannotOpen)));
    EXPECT_EQ(wholeFileText("/nonexistent/gasline/file.csv"), std::nullopt);
}

} // namespace
} // namespace gasline
