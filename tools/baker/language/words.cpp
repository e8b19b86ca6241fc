/*
 * Holds the text tools under the expression language: cutting up words, matching wildcards, and
 * converting numbers and colours. as_number() returns nothing for text that is no number, while
 * to_number() and to_colour() throw.
 */
#include "baker/language/words.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "baker/jobs/job.h"

namespace tt::bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece `end` may be npos; substr() then stops at the end of the text, and
        // the next search finds nothing.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::optional<std::pair<std::string, std::string>> cut(std::string_view text, std::string_view mark) {
    const std::size_t at = text.find(mark);
    if (at == text.npos) return {};
    return std::pair{std::string(text.substr(0, at)), std::string(text.substr(at + mark.size()))};
}

std::optional<double> as_number(std::string_view text) {
    // std::from_chars() does not accept a plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    // As in "-$x" where x is negative.
    if (text.starts_with("--")) text.remove_prefix(2);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "3px" is none; neither are "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

std::string from_number(double value) {
    if (!std::isfinite(value)) throw Fault("a calculation has no finite result");
    // Rounding to eight decimals hides binary noise, so 0.1 + 0.2 prints as 0.3. Adding 0.0 turns
    // a negative zero into a plain one, which would otherwise print as "-0".
    return fmt::format("{:.12g}", std::round(value * 1e8) / 1e8 + 0.0);
}

std::string from_colour(Colour colour) {
    return fmt::format("#{:02x}{:02x}{:02x}", colour.red, colour.green, colour.blue);
}

double to_number(std::string_view text) {
    if (const auto number = as_number(text)) return *number;
    throw Fault(in_quotes(text) + " is not a number");
}

Colour to_colour(std::string_view text) {
    std::string digits(text.substr(text.empty() ? 0 : 1));
    // Doubles each digit: "#f80" becomes "ff8800".
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    std::uint32_t rgb = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16).ptr;
    // Reading stops at the first letter that is no hex digit, so the end must lie exactly six
    // digits in.
    if (!text.starts_with('#') || end - digits.data() != 6 || digits.size() != 6)
        throw Fault(in_quotes(text) + " is not a colour like #rrggbb");
    return Colour::hex(rgb);
}

bool matches(std::string_view pattern, std::string_view name) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos) return pattern == name;
    if (!name.starts_with(pattern.substr(0, star))) return false;
    // Lets the star swallow ever more letters, starting with none, and tries the rest of the
    // pattern on what remains. "walk_*" therefore matches "walk_" too.
    for (std::size_t rest = star; rest <= name.size(); ++rest) {
        if (matches(pattern.substr(star + 1), name.substr(rest))) return true;
    }
    return false;
}

std::vector<std::string> list_values(std::string_view text) {
    constexpr double longest_range = 10'000;
    std::vector<std::string> values;
    for (const std::string& item : split(text, ", ")) {
        const auto range = cut(item, "..");
        if (!range) {
            values.push_back(item);
            continue;
        }
        const double first = to_number(range->first);
        const double span = to_number(range->second) - first;
        if (span > longest_range) throw Fault("the range " + in_quotes(item) + " is too long");
        // Both ends count, in steps of one from the first: "0.5..2" gives 0.5 and 1.5. A range
        // that runs backwards, like "5..3", gives nothing.
        for (int step = 0; step <= span; ++step) values.push_back(from_number(first + step));
    }
    return values;
}

std::string in_quotes(std::string_view text) { return fmt::format("\"{}\"", text); }

}  // namespace tt::bake
