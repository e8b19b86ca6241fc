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

long heap_in_use() {
#ifdef __GLIBC__
    return static_cast<long>(mallinfo2().uordblks);
#else
    return 0;
#endif
}

bool HeapTrimmer::trim_if_grown_above(long most_resident) {
    constexpr long least_change = 2 << 20;  // bytes; a trim that gives back takes one to four milliseconds
    // Pages freed since the last trim stay though the process does not grow. Trimming for them as soon as it is
    // above the ceiling would hand back holes that the rooms just there would fill again from fresh pages.
    constexpr long freed_slack = 4 << 20;
    const long resident = resident_bytes();
    if (resident > std::max(most_resident, resident_after_trim_ + least_change)) return trim_if_above(most_resident);
    const bool has_freed = resident > most_resident + freed_slack && heap_in_use() + least_change <= in_use_after_trim_;
    return has_freed && trim_if_above(most_resident);
}

bool HeapTrimmer::trim_if_above(long most_resident) {
    if (resident_bytes() <= most_resident) return false;
    // Its pages are read back only when a new shader is built; the heap's would come back as fresh pages.
    code_first_.give_back();
    if (resident_bytes() <= most_resident) return true;
#ifdef __GLIBC__
    malloc_trim(0);
    resident_after_trim_ = resident_bytes();
    in_use_after_trim_ = heap_in_use();
    return true;
#else
    return false;
#endif
}

}  // namespace tt
