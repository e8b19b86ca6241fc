/*
 * Keeps ini text as nested maps from section to key to value, and converts between the two. Both
 * reading and setting go through load(), which also repairs a damaged file on disk, so even a
 * const getter may write. The typed getters are built on text(), and every set() ends in the
 * overload for several entries, which prints the whole file anew: comments and blank lines are
 * lost, and sections and keys come out sorted.
 */
#include "engine/storage/ini_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/save_value.h"

namespace tt {

namespace {

using Sections = std::map<std::string, std::map<std::string, std::string>>;

// The carriage return counts as a blank so that files with Windows line ends read the same.
std::string trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

bool is_name(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

// Control characters and nameless keys come from damage, never from us or from an editor.
bool is_readable(std::string_view line) {
    if (std::ranges::any_of(line, [](unsigned char c) { return (c < ' ' && c != '\t') || c == 0x7f; })) return false;
    if (line.starts_with('[') && line.ends_with(']')) return is_name(line.substr(1, line.size() - 2));
    const auto equals = line.find('=');
    // A line without an equals sign passes, blank ones included; parse() then ignores it.
    return equals == line.npos || is_name(trimmed(std::string(line.substr(0, equals))));
}

struct Reading {
    Sections sections;
    bool damaged = false;
};

// Lines that are neither a section nor a key are skipped.
Reading parse(const std::string& text) {
    Reading reading;
    std::string section;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        line = trimmed(line);
        if (!is_readable(line)) {
            reading.damaged = true;
        } else if (line.starts_with('[') && line.ends_with(']')) {
            section = line.substr(1, line.size() - 2);
        } else if (const auto equals = line.find('='); equals != std::string::npos) {
            // Splits at the first equals sign, so a value may hold more of them: a=1=2 gives a the
            // value 1=2. When a key comes twice in a section, the later line wins.
            reading.sections[section][trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
        }
    }
    return reading;
}

std::string keys_of(const Sections& sections) {
    std::vector<std::string> keys;
    for (const auto& [section, entries] : sections) {
        for (const auto& entry : entries) keys.push_back(section + "." + entry.first);
    }
    return fmt::format("{}", fmt::join(keys, ", "));
}

std::string print(const Sections& sections) {
    std::string text;
    for (const auto& [section, entries] : sections) {
        text += fmt::format("[{}]\n", section);
        for (const auto& [key, value] : entries) text += fmt::format("{}={}\n", key, value);
    }
    return text;
}

// A damaged file is kept aside and its readable lines are saved anew. A last line with no end may have been cut
// short, so the file is kept aside then too; but a key that has lost its value is not 0.
Sections load(Storage& storage, const std::string& name) {
    std::optional<std::string> text = storage.read(name);
    if (!text) return {};
    const bool ends_in_mid_line = !text->ends_with('\n');
    // With the sign gone, the cut-off line is no longer a key: after "b=" at the very end of the
    // file, b is missing and its readers get their fallback.
    if (text->ends_with('=')) text->pop_back();
    Reading reading = parse(*text);
    // A section header alone makes no entry, so this means that no key could be read, and nothing
    // is written back.
    if (reading.sections.empty()) {
        storage.keep_aside(name);
    } else if (reading.damaged || ends_in_mid_line) {
        storage.keep_aside(name, keys_of(reading.sections));
        storage.write(name, print(reading.sections));
    }
    return std::move(reading.sections);
}

}  // namespace

std::string IniFile::text(const std::string& section, const std::string& key, std::string_view fallback) const {
    const auto entries = load(storage_, name_)[section];
    return entries.contains(key) ? entries.at(key) : std::string(fallback);
}

double IniFile::number(const std::string& section, const std::string& key, double fallback) const {
    // The fallback makes the trip through text too; fmt prints the shortest form that reads back
    // as the same double.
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
        // A line break would split the value in two, and the rest would be read as a line of its
        // own.
        std::ranges::replace(value, '\n', ' ');
        sections[section][key] = value;
    }
    return storage_.write(name_, print(sections), flush_);
}

}  // namespace tt
