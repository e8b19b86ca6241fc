#pragma once

#include <span>

#include "engine/storage/save_value.h"

namespace tt {

class Storage;

// Where a saved number must lie. `key` may name a value inside a map, as "cafe_hub/squirrel_hunger".
struct SavedRange {
    std::string_view key;
    double lowest;
    double highest;
};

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

    // Brings each number that is there into its range, as a whole number, and logs each one it changes, so that one
    // odd value costs only itself. Values of another kind are left to their owner. Saves nothing.
    void keep_in_range(std::span<const SavedRange> ranges);
    // For a value that has no range: puts `fallback` in its place, and logs it.
    void replace(std::string_view key, SaveValue fallback);

private:
    Storage& storage_;
    std::string name_;
};

}  // namespace tt
