/*
 * Breaks script text into paragraphs, words, trimmed pieces and numbers. Paragraphs are built line
 * by line, and a line loses its comment and outer blanks before it is judged. The pieces of text
 * returned are copies, which do not depend on the text passed in.
 */
#include "baker/sound/words.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace tt::bake {

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // "a||b" gives "a", "" and "b", and an empty text gives one empty piece.
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(trimmed(text.substr(0, end)));
    }
    pieces.push_back(trimmed(text));
    return pieces;
}

std::vector<std::string> words_of(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

double number_from(std::string_view word) {
    if (const auto value = as_number(word)) return *value;
    throw std::runtime_error("expected a number, not \"" + std::string(word) + '"');
}

bool is_plain_name(std::string_view name) {
    // The letters go to isalnum as unsigned char, since a negative value there is undefined.
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

std::vector<Paragraph> paragraphs_of(std::string_view text) {
    std::vector<Paragraph> paragraphs;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::string content = trimmed(line.substr(0, line.find(" #")));
        if (content.empty() || content.starts_with('#')) continue;
        // The indent is looked for in the untrimmed line. An indented line before any head becomes
        // a head itself, and blank lines do not end a paragraph.
        if (std::isblank(static_cast<unsigned char>(line[0])) && !paragraphs.empty()) {
            paragraphs.back().body.push_back(content);
        } else {
            paragraphs.push_back({number, content});
        }
    }
    return paragraphs;
}

}  // namespace tt::bake
