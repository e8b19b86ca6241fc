#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/colour.h"

namespace tt::bake {

// Without empty pieces.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

// "a=b" at its first `mark`; nothing if there is none.
std::optional<std::pair<std::string, std::string>> cut(std::string_view text, std::string_view mark);

std::optional<double> as_number(std::string_view text);
std::string from_number(double value);
std::string from_colour(Colour colour);

// These throw a Fault that quotes the text.
double to_number(std::string_view text);
Colour to_colour(std::string_view text);

// A `*` in the pattern stands for any text.
bool matches(std::string_view pattern, std::string_view name);

// "0..2,x" gives 0, 1, 2 and x.
std::vector<std::string> list_values(std::string_view text);

std::string in_quotes(std::string_view text);

}  // namespace tt::bake
