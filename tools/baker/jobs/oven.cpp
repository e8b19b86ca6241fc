/*
 * Brings a folder of assets up to date by running the jobs whose recorded key or outputs no longer
 * hold. bake() makes one Oven per call, which reads the ledger of the last run, groups the due
 * jobs by stage, attempts the jobs of each stage in parallel, and then removes stale outputs.
 * `before_` stays as the last run left it, while `ledger_` changes as jobs succeed, guarded by
 * `mutex_` once they run in parallel. An empty key in `ledger_` means that the job is due or has
 * failed, and it holds back the jobs that need it.
 */
#include "baker/jobs/oven.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace tt::bake {
namespace {

// What a job made last time.
struct Record {
    // Empty from the moment the job is found due until it succeeds.
    std::string key;
    // Relative to the assets folder. They stay listed while the key is empty, so a failed job's
    // older files still count as wanted.
    std::vector<std::string> outputs;
};
using Ledger = std::map<std::string, Record>;

// A line for each job: its name, its key and its outputs, with tabs between them.
Ledger read_ledger(const fs::path& file) {
    Ledger ledger;
    std::istringstream lines(fs::exists(file) ? read_file(file) : "");
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        std::getline(fields, name, '\t');
        Record& record = ledger[name];
        std::getline(fields, record.key, '\t');
        for (std::string output; std::getline(fields, output, '\t');) record.outputs.push_back(output);
    }
    return ledger;
}

void write_ledger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [name, record] : ledger) {
        text += name + '\t' + record.key;
        for (const std::string& output : record.outputs) text += '\t' + output;
        text += '\n';
    }
    // The rename swaps in a finished file, so a run killed while writing leaves the previous
    // ledger whole.
    const fs::path draft = file.string() + ".new";
    write_file(draft, text);
    fs::rename(draft, file);
}

std::string key_of(const Job& job) { return Fingerprint(job.fingerprint).add(job.name).text(); }

// A run that was killed leaves the folders it worked in.
void clear_old_benches(const fs::path& assets) {
    // A younger folder may belong to another run that is still at work.
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(assets)) {
        if (TemporaryFolder::is_one(entry) && entry.last_write_time(ignored) < long_ago) fs::remove_all(entry, ignored);
    }
}

class Oven {
public:
    Oven(const fs::path& assets, const Cache& cache)
        : assets_(assets), ledger_file_(assets / ".baked"), cache_(cache), before_(read_ledger(ledger_file_)) {}

    Report run(const Plan& plan) {
        report_.faults = plan.faults();
        // The map is ordered, so lower stages come first.
        for (const auto& [stage, jobs] : due_by_stage(plan))
            in_parallel(jobs.size(), [&](std::size_t index) { attempt(*jobs[index]); });
        // A source that could not be read may still own what looks stale.
        if (plan.faults().empty())
            std::erase_if(ledger_, [&](const auto& entry) { return !planned_.contains(entry.first); });
        // This goes by `ledger_`, so it must follow the erasing above. The file is written last:
        // if the run dies during the removal, the ledger on disk still names the old outputs and
        // the next run can remove them.
        remove_stale_outputs();
        write_ledger(ledger_file_, ledger_);

        // Parallel jobs report in varying order. Sorting makes the list repeatable and puts equal
        // faults side by side, as unique() needs.
        std::ranges::sort(report_.faults);
        report_.faults.erase(std::ranges::unique(report_.faults).begin(), report_.faults.end());
        return report_;
    }

private:
    std::map<int, std::vector<const Job*>> due_by_stage(const Plan& plan) {
        std::map<int, std::vector<const Job*>> stages;
        for (const Job& job : plan.jobs()) {
            // The first job of a name wins; a later one becomes a fault and does not run.
            if (const auto [other, added] = planned_.emplace(job.name, &job); !added) {
                report_.faults.push_back(job.source.string() + ": " + job.name + " is also made by " +
                                         other->second->source.string());
            } else if (is_up_to_date(job)) {
                ++report_.unchanged;
            } else {
                stages[job.stage].push_back(&job);
                // Only the key goes, not the outputs. For a new job this also adds the entry that
                // has_what_it_needs() reads with at().
                ledger_[job.name].key.clear();
            }
        }
        // If this run is cut short, nothing that it may have replaced must pass for the older result.
        write_ledger(ledger_file_, ledger_);
        return stages;
    }

    bool is_up_to_date(const Job& job) const {
        const auto record = before_.find(job.name);
        // The key alone is not enough, since somebody may have deleted an output. A job recorded
        // without outputs passes on its key.
        return record != before_.end() && record->second.key == key_of(job) &&
               std::ranges::all_of(record->second.outputs, [&](auto& file) { return fs::exists(assets_ / file); });
    }

    bool has_what_it_needs(const Job& job) {
        const std::lock_guard lock(mutex_);
        return std::ranges::all_of(job.needs, [&](const std::string& name) {
            return planned_.contains(name) && !ledger_.at(name).key.empty();
        });
    }

    void attempt(const Job& job) {
        try {
            if (!has_what_it_needs(job)) throw Fault(job.name + " needs something that was not baked");
            // The bench lies inside the assets folder because a rename cannot cross file systems.
            const TemporaryFolder bench(assets_);
            const Workshop workshop{bench.path() / "results", bench.path() / "scratch", assets_};
            fs::create_directory(workshop.folder);
            fs::create_directory(workshop.scratch);
            Record record{key_of(job)};
            const bool fetched = cache_.fetch(record.key, workshop.folder);
            if (!fetched) {
                job.make(workshop);
                // Must come before the renames below, which empty the folder.
                cache_.keep(record.key, workshop.folder);
            }
            record.outputs = files_below(workshop.folder);
            for (const std::string& file : record.outputs) {
                fs::create_directories((assets_ / file).parent_path());
                // If a rename throws, the new record is never stored, so the key stays empty and
                // the next run tries the job again.
                fs::rename(workshop.folder / file, assets_ / file);
            }
            const std::lock_guard lock(mutex_);
            ledger_[job.name] = std::move(record);
            ++(fetched ? report_.fetched : report_.baked);
        } catch (const std::exception& fault) {
            // Unwinding has already released a lock taken in the try block, so this cannot
            // deadlock.
            const std::lock_guard lock(mutex_);
            report_.faults.push_back(describe(fault, job.source));
        }
    }

    void remove_stale_outputs() const {
        // Gathered over all jobs, so a file that has passed from one job to another is kept.
        std::set<std::string> wanted;
        for (const auto& [name, record] : ledger_) wanted.insert(record.outputs.begin(), record.outputs.end());
        for (const auto& [name, record] : before_) {
            for (const std::string& output : record.outputs) {
                if (!wanted.contains(output)) remove_with_empty_folders(output);
            }
        }
    }

    void remove_with_empty_folders(fs::path asset) const {
        // For "sd/a/x.png" this tries the file, then "sd/a", then "sd". It stops at the first
        // folder that still holds something, or at the empty path, so the assets folder itself
        // stays.
        std::error_code not_empty;
        while (asset.has_filename() && fs::remove(assets_ / asset, not_empty)) asset = asset.parent_path();
    }

    const fs::path assets_;
    // The order of these members matters: `before_` is read from `ledger_file_`, and `ledger_`
    // starts as a copy of `before_`.
    const fs::path ledger_file_;
    const Cache& cache_;
    const Ledger before_;
    Ledger ledger_ = before_;
    std::map<std::string, const Job*> planned_;
    Report report_;
    std::mutex mutex_;
};

}  // namespace

Report bake(const Plan& plan, const fs::path& assets, const Cache& cache) {
    // Comes first, because listing a folder that does not exist throws.
    fs::create_directories(assets);
    clear_old_benches(assets);
    return Oven(assets, cache).run(plan);
}

}  // namespace tt::bake
