#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tt::bake {

namespace fs = std::filesystem;

// A fault in the content. The baker adds the source's name, unless the fault says where it is ("file:line").
class Fault : public std::runtime_error {
public:
    explicit Fault(const std::string& what) : std::runtime_error(what) {}
    Fault(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what), located(true) {}

    bool located = false;
};

// A digest of everything that decides what a job makes. Raise the version when a kind's code changes its output.
class Fingerprint {
public:
    Fingerprint(std::string_view kind, int version);

    Fingerprint& add(std::string_view bytes);
    const std::string& text() const { return digest_; }

private:
    std::string digest_;
};

// Where a running job works.
struct Workshop {
    fs::path folder;   // empty at first; whatever is left in it goes to the same path in the assets
    fs::path scratch;  // empty at first, and thrown away
    fs::path assets;   // holds what earlier stages made

    // The place to write this asset to, with its folders made.
    fs::path output(const fs::path& asset) const;
};

struct Job {
    std::string name;  // unique: the path of its main output, as "sd/misc/confetti.json"
    fs::path source;   // to blame for a fault
    Fingerprint fingerprint;
    std::function<void(const Workshop&)> make;  // runs on any thread, and only if no earlier result fits
    int stage = 0;                              // runs after all jobs of lower stages, unless one it needs failed
    std::vector<std::string> needs;             // the names of the jobs whose outputs it reads
};

// Everything there is to bake. Planning happens on every run, so it only reads and fingerprints the sources.
class Plan {
public:
    explicit Plan(fs::path content) : content_(std::move(content)) {}

    const fs::path& content() const { return content_; }
    // The files in and below a folder of the content, in order; all of them if no extension (".svg") is given.
    std::vector<fs::path> files(const fs::path& folder, std::string_view extension = {}) const;

    // Plans the sources in parallel. What one throws is noted as its fault, and the others go on.
    void for_each(const std::vector<fs::path>& sources, const std::function<void(const fs::path&)>& plan_source);
    void add(Job job);  // safe on any thread

    const std::vector<Job>& jobs() const { return jobs_; }
    const std::vector<std::string>& faults() const { return faults_; }

private:
    fs::path content_;
    std::mutex mutex_;
    std::vector<Job> jobs_;
    std::vector<std::string> faults_;
};

// Both throw a Fault if they cannot.
std::string read_file(const fs::path& file);
void write_file(const fs::path& file, std::string_view bytes);

// One line that names the file and what is wrong.
std::string describe(const std::exception& fault, const fs::path& source);

// Calls `work` with every index below `count`, on as many threads as there are cores. `work` must not throw.
void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace tt::bake
