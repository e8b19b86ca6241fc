#include "engine/base/heap.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tt {

void reuse_freed_memory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

long resident_bytes() {
    long all_pages = 0;
    long resident_pages = 0;
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return resident_pages * sysconf(_SC_PAGESIZE);
}

void HeapTrimmer::trim_if_grown() { trim_if_above(resident_after_trim_); }

bool HeapTrimmer::trim_if_grown_above(long most_resident) {
    constexpr long least_growth = 2 << 20;  // bytes; a trim takes one to three milliseconds
    return trim_if_above(std::max(most_resident, resident_after_trim_ + least_growth));
}

bool HeapTrimmer::trim_if_above(long most_resident) {
#ifdef __GLIBC__
    if (resident_bytes() <= most_resident) return false;
    malloc_trim(0);
    resident_after_trim_ = resident_bytes();
    return true;
#else
    return false;
#endif
}

}  // namespace tt
