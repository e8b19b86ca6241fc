#pragma once

namespace tt {

// Makes the process keep what it frees, so that a room's pictures move into the memory of
// the last room's. Fresh pages from the system cost more than decoding the pictures that fill them.
void reuse_freed_memory();

}  // namespace tt
