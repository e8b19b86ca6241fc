#pragma once

#include "engine/storage/save_value.h"

namespace tt {

class Storage;

// A map that lives in a file of the data folder, as JSON with a checksum.
class SaveMap : public SaveValue {
public:
    SaveMap(Storage& storage, std::string name) : SaveValue(Map{}), storage_(storage), name_(std::move(name)) {}

    // False, and an empty map, if the file is missing or damaged. A damaged one is kept aside.
    bool load();
    bool save();
    // Sets one key and saves.
    bool store(std::string_view key, SaveValue value);
    void clear();

private:
    Storage& storage_;
    std::string name_;
};

}  // namespace tt
