#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/storage.h"
#include "support/temp_folder.h"

namespace tt {

// A Storage on an empty folder, and a way to reach its files behind its back.
struct DataFolder {
    DataFolder() {
        log.warning.connect([this](std::string_view line) { warnings.emplace_back(line); });
    }

    std::filesystem::path path(const std::string& name) const { return storage.folder() / name; }
    void put(const std::string& name, std::string_view bytes) const { std::ofstream(path(name)) << bytes; }
    std::string contents(const std::string& name) const { return read_whole_file(path(name)).value_or("(missing)"); }

    TempFolder folder;
    Log log;
    Storage storage{folder.path(), log};
    std::vector<std::string> warnings;
};

}  // namespace tt
