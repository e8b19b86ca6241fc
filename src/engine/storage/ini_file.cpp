#include "engine/storage/ini_file.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <fmt/core.h>

#include <algorithm>

#include "engine/storage/save_value.h"
#include "engine/storage/storage.h"

namespace tt {

namespace {

struct LoadedIni : CSimpleIniCaseA {
    LoadedIni(Storage& storage, const std::string& name) {
        SetSpaces(false);
        const auto text = storage.read(name);
        if (!text) return;
        // The parser stops at a zero byte, and the next save would drop all that follows it.
        if (text->find('\0') != std::string::npos || LoadData(*text) < 0) storage.keep_aside(name);
    }
};

}  // namespace

std::string IniFile::text(const std::string& section, const std::string& key, std::string_view fallback) const {
    const LoadedIni ini(storage_, name_);
    const char* value = ini.GetValue(section.c_str(), key.c_str());
    return std::string(value ? value : fallback);
}

double IniFile::number(const std::string& section, const std::string& key, double fallback) const {
    return f_real(text(section, key, fmt::format("{}", fallback)));
}

int IniFile::whole(const std::string& section, const std::string& key, int fallback) const {
    return SaveValue(number(section, key, fallback)).whole();
}

bool IniFile::flag(const std::string& section, const std::string& key, bool fallback) const {
    return SaveValue(number(section, key, fallback)).flag();
}

bool IniFile::set(const std::string& section, const std::string& key, std::string_view value) {
    return set(section, {{key, std::string(value)}});
}

bool IniFile::set(const std::string& section, const std::string& key, double value) {
    return set(section, key, fmt::format("{}", value));
}

bool IniFile::set(const std::string& section, std::initializer_list<Entry> entries) {
    LoadedIni ini(storage_, name_);
    for (auto [key, value] : entries) {
        std::ranges::replace_if(
            value, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
        ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    }
    std::string text;
    return ini.Save(text) >= 0 && storage_.write(name_, text);
}

}  // namespace tt
