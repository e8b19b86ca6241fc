/*
 * Implements a value that holds nothing, a number, text, a list or a map, and translates it to and
 * from JSON. Reading it as the wrong kind is no error: the getters give a fallback or an empty
 * container, and a key that is not there gives a shared empty value. The edit functions go the
 * other way and turn whatever is there into the kind asked for. The constructor keeps numbers
 * finite.
 */
#include "engine/storage/save_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace tt {

namespace {

using nlohmann::json;

constexpr double largest_whole = 1e9;
constexpr int deepest_nesting = 32;

SaveValue value_of(const json& source, int depth) {
    if (source.is_number()) return source.get<double>();
    if (source.is_boolean()) return source.get<bool>();
    if (source.is_string()) return source.get<std::string>();
    // Lists and maps nested deeper than the limit become nothing, which bounds the recursion;
    // plain values were dealt with above and are kept even there.
    if (source.is_null() || depth > deepest_nesting) return {};
    if (source.is_array()) {
        SaveValue::List list;
        for (const json& item : source) list.push_back(value_of(item, depth + 1));
        return list;
    }
    SaveValue::Map map;
    for (const auto& [key, item] : source.items()) map.emplace(key, value_of(item, depth + 1));
    return map;
}

json json_of(const SaveValue& value) {
    if (value.is_text()) return value.text();
    if (value.is_number()) {
        const double number = value.number();
        // Makes 5 print as 5 rather than 5.0. Below 1e15 a double holds whole numbers exactly, and
        // they fit in 64 bits.
        const bool is_whole = std::abs(number) < 1e15 && number == std::trunc(number);
        return is_whole ? json(static_cast<std::int64_t>(number)) : json(number);
    }
    // An empty list or map must be created as such, or it would print as null. At most one of the
    // loops below does anything, since list() and map() are empty for other kinds.
    json result = value.is_list() ? json::array() : value.is_map() ? json::object() : json();
    for (const SaveValue& item : value.list()) result.push_back(json_of(item));
    for (const auto& [key, item] : value.map()) result[key] = json_of(item);
    return result;
}

}  // namespace

double parse_number(std::string_view text) {
    std::string digits(text);
    // Blanks go even from the middle, so "1 000" is 1000.
    std::erase_if(digits, [](char letter) { return letter == ' ' || letter == '\t'; });
    if (digits.starts_with('+')) digits.erase(0, 1);
    double number = 0;
    // Stops at the first character that does not fit, so "12px" gives 12; text that starts with no
    // number leaves 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars also reads inf and nan.
    return std::isfinite(number) ? number : 0;
}

SaveValue::SaveValue() = default;
SaveValue::SaveValue(double number) : value_(std::isfinite(number) ? number : 0) {}
SaveValue::SaveValue(std::string text) : value_(std::move(text)) {}
SaveValue::SaveValue(const char* text) : value_(std::string(text)) {}
SaveValue::SaveValue(List list) : value_(std::move(list)) {}
SaveValue::SaveValue(Map map) : value_(std::move(map)) {}
SaveValue::SaveValue(const SaveValue&) = default;
SaveValue::SaveValue(SaveValue&&) noexcept = default;
SaveValue& SaveValue::operator=(const SaveValue&) = default;
SaveValue& SaveValue::operator=(SaveValue&&) noexcept = default;
SaveValue::~SaveValue() = default;

bool SaveValue::operator==(const SaveValue& other) const { return value_ == other.value_; }

std::optional<SaveValue> SaveValue::from_json(std::string_view text) {
    const json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return value_of(parsed, 0);
}

// Bytes that are not valid UTF-8 are replaced; by default dump() would throw.
std::string SaveValue::to_json() const { return json_of(*this).dump(-1, ' ', false, json::error_handler_t::replace); }

bool SaveValue::exists() const { return !std::holds_alternative<std::monostate>(value_); }
bool SaveValue::is_number() const { return std::holds_alternative<double>(value_); }
bool SaveValue::is_text() const { return std::holds_alternative<std::string>(value_); }
bool SaveValue::is_list() const { return std::holds_alternative<List>(value_); }
bool SaveValue::is_map() const { return std::holds_alternative<Map>(value_); }

double SaveValue::number(double fallback) const {
    if (is_number()) return std::get<double>(value_);
    // Text that is no number gives 0, not the fallback.
    return is_text() ? parse_number(std::get<std::string>(value_)) : fallback;
}

int SaveValue::whole(int fallback) const {
    // Clamps first, since casting a double outside the range of int is undefined. By default a
    // half goes to the even neighbour: 2.5 gives 2.
    return static_cast<int>(std::nearbyint(std::clamp(number(fallback), -largest_whole, largest_whole)));
}

bool SaveValue::flag(bool fallback) const { return number(fallback) > 0.5; }

std::string SaveValue::text(std::string_view fallback) const {
    return is_text() ? std::get<std::string>(value_) : std::string(fallback);
}

const SaveValue::List& SaveValue::list() const {
    static const List empty;
    return is_list() ? std::get<List>(value_) : empty;
}

const SaveValue::Map& SaveValue::map() const {
    static const Map empty;
    return is_map() ? std::get<Map>(value_) : empty;
}

const SaveValue& SaveValue::operator[](std::string_view key) const {
    // One shared value for every miss, so lookups can be chained and the returned reference stays
    // valid.
    static const SaveValue nothing;
    const auto found = map().find(key);
    return found == map().end() ? nothing : found->second;
}

// A value of another kind is discarded, so erase() on a number leaves an empty map.
SaveValue::Map& SaveValue::edit_map() { return is_map() ? std::get<Map>(value_) : value_.emplace<Map>(); }
SaveValue::List& SaveValue::edit_list() { return is_list() ? std::get<List>(value_) : value_.emplace<List>(); }
SaveValue& SaveValue::edit(std::string_view key) { return edit_map()[std::string(key)]; }

void SaveValue::set(std::string_view key, SaveValue value) { edit(key) = std::move(value); }
void SaveValue::erase(std::string_view key) { edit_map().erase(std::string(key)); }

void SaveValue::set_if_missing(std::string_view key, SaveValue value) {
    if (!has(key)) set(key, std::move(value));
}

}  // namespace tt
