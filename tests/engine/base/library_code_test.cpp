/*
 * Checks how a library's code is found among a process's memory mappings and how its pages are
 * given back. The first test parses a made-up list, the second works on a library that is really
 * loaded and compares resident memory before and after.
 */
#include "engine/base/library_code.h"

#include <gtest/gtest.h>
#include <sstream>

#include "engine/base/digest.h"
#include "engine/base/heap.h"
#include "support/code_pages.h"

namespace tt {
namespace {

TEST(LibraryCode, FindsOnlyTheCodeOfTheFirstLibrarySoNamed) {
    std::istringstream mappings(
        "7f00-7f10 r--p 00000000 fe:00 1 /usr/lib/libLLVM-15.so.1\n"
        "7f10-7f20 r-xp 00010000 fe:00 1 /usr/lib/libLLVM-15.so.1\n"
        "7f20-7f30 r--p 00020000 fe:00 1 /usr/lib/libLLVM-15.so.1\n"  // relocated, so written
        "7f30-7f40 rw-p 00030000 fe:00 1 /usr/lib/libLLVM-15.so.1\n"
        "7f40-7f50 r-xp 00000000 fe:00 2 /usr/lib/libLLVM-14.so.1\n"
        "7f50-7f60 r-xp 00000000 fe:00 3 /opt/libLLVM/libother.so\n"
        "7f60-7f70 rw-p 00000000 00:00 0 \n"
        "7f70-7f80 r-xp 00050000 fe:00 1 /usr/lib/libLLVM-15.so.1\n");
    // The version 14 file is passed over because another file matched first, and libother.so
    // because just its folder bears the name. The last line belongs to the first file again, so it
    // adds a second span.
    const FoundCode found = find_code(mappings, "libLLVM");
    EXPECT_EQ(found.file, "/usr/lib/libLLVM-15.so.1");
    ASSERT_EQ(found.spans.size(), 2u);
    EXPECT_EQ(found.spans[0].start, reinterpret_cast<std::byte*>(0x7f10));
    EXPECT_EQ(found.spans[0].bytes, 0x10u);
    EXPECT_EQ(found.spans[1].start, reinterpret_cast<std::byte*>(0x7f70));
    EXPECT_EQ(found.spans[1].bytes, 0x10u);

    // The first stream has been read, so its text goes into a new one.
    std::istringstream again(mappings.str());
    EXPECT_TRUE(find_code(again, "").spans.empty());
}

TEST(LibraryCode, GivesBackTheCodeOfALoadedLibraryWhichStillRuns) {
    const LibraryCode code(digest_library);
    ASSERT_FALSE(code.spans().empty());
    // Running through the code brings its pages into memory; otherwise there might be too little
    // to give back.
    run_through(code);
    const long held = resident_bytes();
    code.give_back();
    EXPECT_LE(resident_bytes(), held - (2 << 20));
    EXPECT_EQ(sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    const LibraryCode none("libno-such-library");
    EXPECT_TRUE(none.spans().empty());
    none.give_back();
}

}  // namespace
}  // namespace tt
