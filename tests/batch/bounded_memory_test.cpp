// The table run's memory does not grow with the width of a row: a 20 MB line of separators,
// one 20 MB cell or quoted cell, costs what a line at the length limit costs. The program
// counts every byte allocated through operator new, so the measure is exact and no timing
// is involved.
#include "batch/batch_run.h"
#include "batch/section_columns.h"
#include "tables/line_reader.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

// Each block carries its size in front of it, so that its release can be counted.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* allocate(std::size_t size) {
    void* block = std::malloc(size + kHeader);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *static_cast<std::size_t*>(block) = size;
    const std::size_t live = liveBytes += size;
    std::size_t peak = peakBytes;
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return static_cast<char*>(block) + kHeader;
}

void release(void* pointer) noexcept {
    if (pointer == nullptr) {
        return;
    }
    char* block = static_cast<char*>(pointer) - kHeader;
    liveBytes -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void operator delete(void* pointer) noexcept {
    release(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    release(pointer);
}

namespace gasline::batch {
namespace {

// A table generated as it is read: a header, `before`, `count` bytes of `fill`, `after`, and
// a good row; it is never held whole.
class GeneratedTable : public std::streambuf {
public:
    GeneratedTable(std::string before, char fill, std::size_t count, std::string after)
        : before_(std::move(before)), after_(std::move(after)), fill_(std::string(kChunk, fill)),
          remaining_(count) {
        setg(before_.data(), before_.data(), before_.data() + before_.size());
    }

protected:
    int_type underflow() override {
        if (remaining_ > 0) {
            const std::size_t size = std::min(remaining_, kChunk);
            remaining_ -= size;
            setg(fill_.data(), fill_.data(), fill_.data() + size);
        } else if (!afterGiven_) {
            afterGiven_ = true;
            setg(after_.data(), after_.data(), after_.data() + after_.size());
        } else {
            return traits_type::eof();
        }
        return traits_type::to_int_type(*gptr());
    }

private:
    static constexpr std::size_t kChunk = 4096;
    std::string before_;
    std::string after_;
    std::string fill_;
    std::size_t remaining_;
    bool afterGiven_ = false;
};

// Throws away what it is given.
class Discard : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

struct Measured {
    std::size_t peakGrowth;
    int status;
};

// The peak of the bytes in use during a run, above those in use before it.
Measured measureRun(GeneratedTable& table) {
    std::istream in(&table);
    Discard discard;
    std::ostream out(&discard);
    std::ostringstream errors;
    SectionColumns columns(true);
    tables::ProgressBar progress(errors, false, 0, [] { return std::chrono::steady_clock::time_point{}; });
    const std::size_t before = liveBytes;
    peakBytes = before;
    const int status = runTable(in, out, errors, tables::Format::Csv, columns, progress);
    return {peakBytes - before, status};
}

TEST(BoundedMemoryTest, AWideRowCostsNoMoreThanALineAtTheLimit) {
    constexpr std::size_t kTwentyMegabytes = 20u << 20;
    const std::string header = "name,category,material,flow\n";
    const std::string goodRow = "\nlast,0,steel,1144\n";
    const struct {
        const char* name;
        std::string before;
        char fill;
    } cases[] = {
        {"a line of separators", "", ','},
        {"one number cell", "wide,0,steel,", '7'},
        {"one quoted cell", "\"", 'x'},
        {"a line of quotes", "", '"'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratedTable atTheLimit(header + c.before, c.fill,
                                  tables::LineReader::kMaxLineBytes - c.before.size(), goodRow);
        const Measured limit = measureRun(atTheLimit);
        GeneratedTable wide(header + c.before, c.fill, kTwentyMegabytes, goodRow);
        const Measured run = measureRun(wide);
        EXPECT_EQ(run.status, tables::kSomeRowFailed);
        // A little slack for the longer message of the row that is too long.
        EXPECT_LE(run.peakGrowth, limit.peakGrowth + 1024)
            << "a 20 MB row took " << run.peakGrowth << " bytes, a row at the limit " << limit.peakGrowth;
        EXPECT_LE(run.peakGrowth, 16 * tables::LineReader::kMaxLineBytes);
    }
}

} // namespace
} // namespace gasline::batch
