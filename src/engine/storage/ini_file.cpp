#include "engine/storage/ini_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/base/log.h"
#include "engine/storage/save_value.h"

namespace tt {

namespace {

using Sections = std::map<std::string, std::map<std::string, std::string>>;

std::string trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

// Lines that are neither a section nor a key are skipped.
Sections parse(const std::string& text) {
    Sections sections;
    std::string section;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
        } else if (const auto equals = line.find('='); equals != std::string::npos) {
            sections[section][trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
        }
    }
    return sections;
}

std::string print(const Sections& sections) {
    std::string text;
    for (const auto& [section, entries] : sections) {
        text += fmt::format("[{}]\n", section);
        for (const auto& [key, value] : entries) text += fmt::format("{}={}\n", key, value);
    }
    return text;
}

Sections load(Storage& storage, const std::string& name) {
    std::optional<std::string> text = storage.read(name);
    if (!text) return {};
    // The last line is believed, since an editor may leave it open too; but a key that has lost its value is not 0.
    const bool ends_in_mid_line = !text->ends_with('\n');
    if (text->ends_with('=')) text->pop_back();
    Sections sections = parse(*text);
    if (sections.empty()) {
        storage.keep_aside(name);
    } else if (ends_in_mid_line) {
        storage.log().warning(name + " ends in the middle of a line, and may have been cut short");
        storage.write(name, print(sections));
    }
    return sections;
}

}  // namespace

std::string IniFile::text(const std::string& section, const std::string& key, std::string_view fallback) const {
    const auto entries = load(storage_, name_)[section];
    return entries.contains(key) ? entries.at(key) : std::string(fallback);
}

double IniFile::number(const std::string& section, const std::string& key, double fallback) const {
    return parse_number(text(section, key, fmt::format("{}", fallback)));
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
    Sections sections = load(storage_, name_);
    for (auto [key, value] : entries) {
        std::ranges::replace(value, '\n', ' ');
        sections[section][key] = value;
    }
    return storage_.write(name_, print(sections), flush_);
}

}  // namespace tt
