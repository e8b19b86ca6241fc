#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/world/instance.h"

namespace tt {

// A field's value as the console shows it; a flag is 1 or 0.
std::string value_text(const Field& field);
// A text field takes the text as it is; a number field or a flag takes a number. False, and nothing changes, when
// a number field is given no number.
bool set_value(const Field& field, const std::string& text);
std::optional<Field> field_named(Instance& instance, std::string_view name);

}  // namespace tt
