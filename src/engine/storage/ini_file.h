#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/storage/storage.h"

namespace tt {

// An ini file in the data folder. It caches nothing, so any number of these may name one file:
// every call reads the file, and `set` stores it at once with all other keys as they were.
class IniFile {
public:
    struct Entry {
        std::string key;
        std::string value;
    };

    IniFile(Storage& storage, std::string name, Flush flush = Flush::yes)
        : storage_(storage), name_(std::move(name)), flush_(flush) {}

    std::string text(const std::string& section, const std::string& key, std::string_view fallback = "") const;
    // `fallback` is for a missing key; a value that is no number reads as 0.
    double number(const std::string& section, const std::string& key, double fallback = 0) const;
    int whole(const std::string& section, const std::string& key, int fallback = 0) const;
    bool flag(const std::string& section, const std::string& key, bool fallback = false) const;

    bool set(const std::string& section, const std::string& key, std::string_view value);
    bool set(const std::string& section, const std::string& key, double value);
    // Several keys that must change together.
    bool set(const std::string& section, std::initializer_list<Entry> entries);

private:
    Storage& storage_;
    std::string name_;
    Flush flush_;
};

}  // namespace tt
