#pragma once

#include <chrono>
#include <vector>

namespace tt {

class Stopwatch {
public:
    // Milliseconds since the last call, or since it was made.
    double lap();

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The same for the CPU time of the calling thread: on a shared machine it varies far less than the time that passes.
class ThreadStopwatch {
public:
    double lap();

private:
    static double now();
    double start_ = now();
};

// The same for every thread of the process, the renderer's own among them.
class ProcessStopwatch {
public:
    double lap();

private:
    static double now();
    double start_ = now();
};

class Samples {
public:
    void add(double value) { values_.push_back(value); }
    void add(const Samples& more) { values_.insert(values_.end(), more.values_.begin(), more.values_.end()); }

    // 0 with no samples.
    double percentile(double share) const;
    double median() const { return percentile(0.5); }
    double worst() const { return percentile(1); }

private:
    std::vector<double> values_;
};

// What the menu holds at rest, in MB.
struct MemoryAtRest {
    double resident = 0;
    double heap_in_use = 0;  // what the heap's holes do not count in
    double of_files = 0;     // code and other pages that the system can read back from their files
};

// The most that the process has had resident.
double peak_megabytes(int process);
// Of this process's resident pages, those of files.
double file_megabytes();
// Makes this process's peak start again from what is resident now.
void forget_peak_memory();

}  // namespace tt
