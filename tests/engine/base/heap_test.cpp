#include "engine/base/heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

namespace tt {
namespace {

long resident_megabytes() {
    long all_pages = 0;
    long resident_pages = 0;
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return resident_pages * sysconf(_SC_PAGESIZE) >> 20;
}

// Pictures come and go in many small blocks, and the last one to come keeps the top of the heap in use.
TEST(HeapTrimmer, GivesBackWhatARoomFreedHoweverLittleTheProcessGrew) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer keeps a heap of its own";
#endif
    reuse_freed_memory();
    HeapTrimmer trimmer;
    trimmer.trim_if_grown();
    const long before = resident_megabytes();

    constexpr std::size_t block = 64 << 10;
    constexpr int blocks = 12 * 16;  // 12 MB
    std::vector<std::unique_ptr<char[]>> room;
    for (int i = 0; i < blocks; ++i) {
        room.emplace_back(new char[block]);
        std::fill_n(room.back().get(), block, 1);
    }
    auto next_room = std::make_unique<char[]>(block);
    room.clear();
    ASSERT_GE(resident_megabytes(), before + 10) << "the freed blocks were given back at once";

    trimmer.trim_if_grown();
    EXPECT_LE(resident_megabytes(), before + 2);
}

}  // namespace
}  // namespace tt
