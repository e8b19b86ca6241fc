/*
 * Turns an object's listed fields into text and back by visiting the pointer that each Field
 * carries. That pointer leads to the live member, so set_value changes the object itself although
 * the Field is const.
 */
#include "devtools/field_values.h"

#include <fmt/core.h>

#include <charconv>
#include <type_traits>

namespace tt {
namespace {

std::optional<double> number_in(const std::string& text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be a number: "12.5" passes, while "", "12a" and " 12" are refused.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string value_text(const Field& field) {
    return std::visit(
        [](const auto* value) -> std::string {
            using Value = std::remove_cvref_t<decltype(*value)>;
            if constexpr (std::is_same_v<Value, std::string>) {
                return *value;
            } else if constexpr (std::is_same_v<Value, bool>) {
                return *value ? "1" : "0";
            } else {
                return fmt::format("{}", *value);
            }
        },
        field.value);
}

bool set_value(const Field& field, const std::string& text) {
    if (auto* const* words = std::get_if<std::string*>(&field.value)) {
        **words = text;
        return true;
    }
    const std::optional<double> number = number_in(text);
    if (!number) return false;
    std::visit(
        [&](auto* value) {
            using Value = std::remove_cvref_t<decltype(*value)>;
            // The cast drops the fraction, so "2.7" makes an int field 2, and a flag is set by
            // anything but 0.
            if constexpr (!std::is_same_v<Value, std::string>) *value = static_cast<Value>(*number);
        },
        field.value);
    return true;
}

std::optional<Field> field_named(Instance& instance, std::string_view name) {
    for (const Field& field : instance.fields()) {
        // The copy still points into the instance and must not outlive it.
        if (field.name == name) return field;
    }
    return std::nullopt;
}

}  // namespace tt
