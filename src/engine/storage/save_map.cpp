/*
 * Writes a map as one JSON object that holds the map and its checksum, and accepts the file again
 * only if the two still agree. The corrections of single values find them by path and change
 * memory only, until save() or store() writes the file.
 */
#include "engine/storage/save_map.h"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/storage/storage.h"

namespace tt {

namespace {

// Taken over the map as we print it, not over the file's own bytes, so different spacing in the
// file does no harm. A double holds 32 bits exactly.
double checksum(const SaveValue& map) {
    const std::string json = map.to_json();
    return static_cast<double>(crc32_z(0, reinterpret_cast<const Bytef*>(json.data()), json.size()));
}

// The value at a path such as "cafe_hub/squirrel_hunger", if every map on the way is there.
SaveValue* find(SaveValue& map, std::string_view path) {
    SaveValue* value = &map;
    for (std::size_t start = 0; value;) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view key = path.substr(start, end - start);
        // edit() would create a missing key, so has() must come first.
        value = value->has(key) ? &value->edit(key) : nullptr;
        if (end == path.size()) break;
        start = end + 1;
    }
    return value;
}

}  // namespace

bool SaveMap::load() {
    clear();
    const auto text = storage_.read(name_);
    if (!text) return false;
    const SaveValue file = from_json(*text).value_or(SaveValue());
    // No checksum equals -1, so a file without one fails too.
    if (!file["map"].is_map() || file["checksum"].number(-1) != checksum(file["map"])) {
        storage_.keep_aside(name_);
        return false;
    }
    // Replaces the value alone; the name and the storage stay.
    SaveValue::operator=(file["map"]);
    return true;
}

bool SaveMap::save() {
    const SaveValue file = Map{{"checksum", checksum(*this)}, {"map", map()}};
    return storage_.write(name_, file.to_json() + '\n');
}

bool SaveMap::store(std::string_view key, SaveValue value) {
    set(key, std::move(value));
    return save();
}

void SaveMap::clear() { SaveValue::operator=(Map{}); }

void SaveMap::keep_in_range(std::span<const SavedRange> ranges) {
    for (const auto& [key, lowest, highest] : ranges) {
        SaveValue* value = find(*this, key);
        if (!value || !value->is_number()) continue;
        // Rounds before clamping: with a range of 0 to 10, 12.6 becomes 13 and then 10.
        const SaveValue in_range = std::clamp(std::nearbyint(value->number()), lowest, highest);
        if (*value == in_range) continue;
        storage_.log().warning(fmt::format("{}: {} was {}, is {}", name_, key, value->to_json(), in_range.to_json()));
        *value = in_range;
    }
}

void SaveMap::replace(std::string_view key, SaveValue fallback) {
    SaveValue* value = find(*this, key);
    if (!value || *value == fallback) return;
    storage_.log().warning(fmt::format("{}: {} was {}, is {}", name_, key, value->to_json(), fallback.to_json()));
    *value = std::move(fallback);
}

}  // namespace tt
