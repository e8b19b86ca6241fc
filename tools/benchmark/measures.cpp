/*
 * Stopwatches for passing time and CPU time, percentiles over samples, and memory figures read
 * from /proc. All times are in milliseconds and all sizes in units of 1024 * 1024 bytes.
 */
#include "benchmark/measures.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>

#include <unistd.h>

namespace tt {

double Stopwatch::lap() {
    const auto now = std::chrono::steady_clock::now();
    // The same reading ends this lap and starts the next, so no time is lost between laps.
    return std::chrono::duration<double, std::milli>(now - std::exchange(start_, now)).count();
}

namespace {

double milliseconds_of(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// This clock belongs to the calling thread, so a stopwatch must be made and read on the same
// thread.
double ThreadStopwatch::now() { return milliseconds_of(CLOCK_THREAD_CPUTIME_ID); }

double ThreadStopwatch::lap() {
    const double time = now();
    return time - std::exchange(start_, time);
}

double ProcessStopwatch::now() { return milliseconds_of(CLOCK_PROCESS_CPUTIME_ID); }

double ProcessStopwatch::lap() {
    const double time = now();
    return time - std::exchange(start_, time);
}

double Samples::percentile(double share) const {
    if (values_.empty()) return 0;
    // Sorts a copy, so the samples keep the order in which they came.
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    // Takes the nearest sample and does not interpolate. Of 5 samples the median is index 0.5 * 4
    // = 2; of 4 it is 1.5, rounded up to index 2. The share must lie from 0 to 1.
    return sorted[std::lround(share * static_cast<double>(sorted.size() - 1))];
}

double peak_megabytes(int process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    // Skips to the label; the number after it is in kilobytes. If the label or the process is
    // missing, the result is 0.
    for (std::string word; status >> word && word != "VmHWM:";) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

double file_megabytes() {
    long all_pages = 0;
    long resident_pages = 0;
    long file_pages = 0;
    std::ifstream("/proc/self/statm") >> all_pages >> resident_pages >> file_pages;
    return static_cast<double>(file_pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void forget_peak_memory() {
    constexpr int reset_peak = 5;
    // Resets the VmHWM value that peak_megabytes reads.
    std::ofstream("/proc/self/clear_refs") << reset_peak;
}

}  // namespace tt
