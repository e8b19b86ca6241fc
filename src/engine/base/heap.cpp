#include "engine/base/heap.h"

#include <cstdlib>
#include <fstream>

#ifdef __GLIBC__
#include <malloc.h>
#include <unistd.h>
#endif

namespace tt {

void reuse_freed_memory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

#ifdef __GLIBC__
namespace {

long resident() {
    long all_pages = 0;
    long resident_pages = 0;
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages;
    return resident_pages * sysconf(_SC_PAGESIZE);
}

}  // namespace
#endif

void HeapTrimmer::trim_if_grown() { trim_if_above(resident_after_trim_); }

bool HeapTrimmer::trim_if_above(long most_resident) {
#ifdef __GLIBC__
    if (resident() <= most_resident) return false;
    malloc_trim(0);
    resident_after_trim_ = resident();
    return true;
#else
    return false;
#endif
}

}  // namespace tt
