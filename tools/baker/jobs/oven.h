#pragma once

#include "baker/jobs/folders.h"

namespace tt::bake {

struct Report {
    int baked = 0;
    int fetched = 0;
    int unchanged = 0;
    std::vector<std::string> faults;
};

// Brings `assets` in line with the plan: runs the jobs whose fingerprints changed, and removes what earlier runs made
// that no job makes now. A failed job keeps its last good outputs.
Report bake(const Plan& plan, const fs::path& assets, const Cache& cache);

}  // namespace tt::bake
