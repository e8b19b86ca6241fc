#include "engine/storage/save_map.h"

#include <zlib.h>

#include "engine/storage/storage.h"

namespace tt {

namespace {

double checksum(const SaveValue& map) {
    const std::string json = map.to_json();
    return static_cast<double>(crc32_z(0, reinterpret_cast<const Bytef*>(json.data()), json.size()));
}

}  // namespace

bool SaveMap::load() {
    clear();
    const auto text = storage_.read(name_);
    if (!text) return false;
    const SaveValue file = from_json(*text).value_or(SaveValue());
    if (!file["map"].is_map() || file["checksum"].number(-1) != checksum(file["map"])) {
        storage_.keep_aside(name_);
        return false;
    }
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

}  // namespace tt
