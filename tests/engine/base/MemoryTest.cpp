#include "engine/base/Memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <vector>

namespace engine {
namespace {

long residentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// As a picture is: its pixels are made on a thread of their own and freed on the main thread once uploaded.
void decodeAndUpload() {
    constexpr std::size_t picture = 4 << 20;
    std::vector<unsigned char> pixels =
        std::async(std::launch::async, [] { return std::vector<unsigned char>(picture, 0x7f); }).get();
}

TEST(MemoryTest, APictureDecodedOnAnotherThreadGivesItsMemoryBackOnceFreed) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps what is freed, on purpose";
#endif
    keepLargeBlocksApart();
    // The first teaches the C library, left to itself, to keep the next.
    decodeAndUpload();
    const long before = residentKilobytes();
    for (int picture = 0; picture < 4; ++picture)
        decodeAndUpload();
    EXPECT_LT(residentKilobytes() - before, 1024);
}

} // namespace
} // namespace engine
