#pragma once

#include <string_view>

#include "engine/base/library_code.h"

namespace tt {

// Makes the process keep what it frees, so that a room's pictures move into the memory of
// the last room's. Fresh pages from the system cost more than decoding the pictures that fill them.
void reuse_freed_memory();

// The bytes of the process's pages that are in memory.
long resident_bytes();

// The bytes of the heap's blocks in use; 0 where that is not known.
long heap_in_use();

// Keeps the holes between allocations from adding up over many rooms.
class HeapTrimmer {
public:
    // The code of the library whose file name begins so goes back first, whenever pages must.
    explicit HeapTrimmer(std::string_view code_first = {}) : code_first_(code_first) {}

    // Gives free pages back to the system whenever the process has grown since it last did. Any slack let stand
    // here is kept for good, as the heap's free holes seldom merge into the top that the system takes back itself.
    void trim_if_grown();
    // Gives free pages back if the process holds more than so many bytes. True if it did.
    bool trim_if_above(long most_resident);
    // The same, but only once the process has grown a little since it last did, or has freed a little and is a
    // little further above, so that one whose pages are nearly all in use is not trimmed over and over.
    bool trim_if_grown_above(long most_resident);

private:
    LibraryCode code_first_;
    // Of the last time the heap's pages went back.
    long resident_after_trim_ = 0;
    long in_use_after_trim_ = 0;
};

}  // namespace tt
