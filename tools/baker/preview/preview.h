#pragma once

#include "baker/jobs/folders.h"

namespace tt::bake {

struct PreviewOptions {
    std::vector<std::string> inputs;  // sources, folders of them, or names of assets
    fs::path output = "preview.png";
    std::vector<std::string> variables;  // NAME=VALUE
    std::vector<std::string> animations;
    std::vector<double> at;
    int frames = 8;
    std::string skin;
    bool all_skins = false;
    bool bones = false;
    bool plain = false;
    std::vector<double> area;  // X Y WIDTH HEIGHT around the origin
    int cell = 0;              // the longer side in pixels; 0 chooses by the number of cells
    double scale = 0;          // pixels per unit, in place of `cell`
    int width = 2000;
    std::string background = "#cfe6ee";
};

// Bakes the inputs and draws them on one sheet. Gives the faults of those it had to leave out.
std::vector<std::string> preview(const PreviewOptions& options, const fs::path& content, const Cache& cache);

}  // namespace tt::bake
