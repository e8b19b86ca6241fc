#include "engine/base/heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <vector>

#include "support/code_pages.h"

namespace tt {
namespace {

long resident_megabytes() {
    long all_pages = 0;
    long resident_pages = 0;
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return resident_pages * sysconf(_SC_PAGESIZE) >> 20;
}

// Pictures come and go in many small blocks, and the last one to come keeps the top of the heap in use.
class HeapTrimmerTest : public testing::Test {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        GTEST_SKIP() << "the address sanitizer keeps a heap of its own";
#endif
        reuse_freed_memory();
        trimmer.trim_if_grown();
        before = resident_megabytes();
    }

    // A room's 12 MB in use, below a block that the next room will use.
    std::vector<std::unique_ptr<char[]>> fill_a_room() {
        constexpr std::size_t block = 64 << 10;
        constexpr int blocks = 12 * 16;
        std::vector<std::unique_ptr<char[]>> room;
        for (int i = 0; i < blocks; ++i) {
            room.emplace_back(new char[block]);
            std::fill_n(room.back().get(), block, 1);
        }
        next_room = std::make_unique<char[]>(block);
        return room;
    }

    // Leaves a room's 12 MB freed but held.
    void free_a_room() {
        fill_a_room().clear();
        ASSERT_GE(resident_megabytes(), before + 10) << "the freed blocks were given back at once";
    }

    HeapTrimmer trimmer;
    long before = 0;
    std::unique_ptr<char[]> next_room;
};

TEST_F(HeapTrimmerTest, GivesBackWhatARoomFreedHoweverLittleTheProcessGrew) {
    free_a_room();
    trimmer.trim_if_grown();
    EXPECT_LE(resident_megabytes(), before + 2);
}

TEST_F(HeapTrimmerTest, GivesBackOnlyAboveTheCeiling) {
    free_a_room();
    const long held = resident_megabytes();
    EXPECT_FALSE(trimmer.trim_if_above((held + 1) << 20));
    EXPECT_GE(resident_megabytes(), before + 10);

    EXPECT_TRUE(trimmer.trim_if_above((held - 1) << 20));
    EXPECT_LE(resident_megabytes(), before + 2);
}

// A process that holds more than the ceiling in use would otherwise trim in every frame.
TEST_F(HeapTrimmerTest, AboveTheCeilingGivesBackAgainOnlyOnceTheProcessHasGrown) {
    free_a_room();
    EXPECT_TRUE(trimmer.trim_if_grown_above(0));
    EXPECT_FALSE(trimmer.trim_if_grown_above(0));

    free_a_room();
    EXPECT_TRUE(trimmer.trim_if_grown_above(0));
    EXPECT_LE(resident_megabytes(), before + 2);
}

// As when a room lets go of its pictures only after the trim that its first frame brought.
TEST_F(HeapTrimmerTest, AboveTheCeilingGivesBackWhatWasFreedSinceThoughTheProcessDidNotGrow) {
    std::vector<std::unique_ptr<char[]>> room = fill_a_room();
    EXPECT_TRUE(trimmer.trim_if_grown_above(0));
    room.clear();
    ASSERT_GE(resident_megabytes(), before + 10) << "the freed blocks were given back at once";
    EXPECT_TRUE(trimmer.trim_if_grown_above(0));
    EXPECT_LE(resident_megabytes(), before + 2);
}

// Code is read back from its file when it runs again, where the heap's pages would come back to be cleared.
TEST_F(HeapTrimmerTest, GivesBackALibrarysCodeBeforeTheHeapsFreePages) {
    HeapTrimmer code_first(digest_library);
    free_a_room();
    run_through(LibraryCode(digest_library));
    const long held = resident_bytes();

    EXPECT_TRUE(code_first.trim_if_above(held - (1 << 20)));
    EXPECT_LE(resident_bytes(), held - (2 << 20));
    EXPECT_GE(resident_megabytes(), before + 10) << "the heap's free pages went back too";

    EXPECT_TRUE(code_first.trim_if_above((before + 4) << 20));
    EXPECT_LE(resident_megabytes(), before + 2);
}

}  // namespace
}  // namespace tt
