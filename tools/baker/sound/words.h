#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "baker/language/words.h"

namespace tt::bake {

// The small parsing that voice scripts and effect recipes share.

std::string trimmed(std::string_view text);
// Trimmed pieces, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words_of(std::string_view text);
// Throws std::runtime_error when `word` is not one.
double number_from(std::string_view word);
// Letters, digits, '_' and '-': safe as a file's name.
bool is_plain_name(std::string_view name);

// An unindented line and the indented ones below it. A '#' that begins a word starts a comment.
struct Paragraph {
    int line = 0;
    std::string head;
    std::vector<std::string> body;
};
std::vector<Paragraph> paragraphs_of(std::string_view text);

}  // namespace tt::bake
