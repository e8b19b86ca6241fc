/*
 * Turns a script into voice lines with their names, options and texts. Each paragraph first
 * becomes one pattern, whose head gives names and options and whose body gives a text for each
 * language. The pattern is then copied once for each number in its range, and the braces in its
 * texts and names are filled in. Errors start as plain runtime errors and gain their file and line
 * in parse_voice_script.
 */
#include "baker/sound/voice_script.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "baker/jobs/job.h"
#include "baker/sound/words.h"

namespace tt::bake {
namespace {

constexpr double slow_pace = 0.75;

// The numbers for which a paragraph is repeated.
struct Range {
    int first = 0;
    int last = 0;
};

// Both ends belong to the range, so "0..20" stands for 21 numbers and "5..5" for one. A falling
// range such as "5..2" is refused.
Range parse_range(const std::string& word) {
    const auto dots = word.find("..");
    if (dots != word.npos) {
        const Range range{static_cast<int>(number_from(word.substr(0, dots))),
                          static_cast<int>(number_from(word.substr(dots + 2)))};
        if (range.first <= range.last) return range;
    }
    throw std::runtime_error("\"for\" needs a range such as 0..20");
}

// Fills in "{n}" with the number and "{a|b|c}" with the choice whose turn it is.
std::string fill_in(std::string text, Range range, int number) {
    // Each round replaces the first group left, so the loop ends when no { remains. For the range
    // 4..6 and the number 5, "{a|b|c}" has the 3 choices needed and gives choices[1], "b".
    for (std::size_t open; (open = text.find('{')) != text.npos;) {
        const auto close = text.find('}', open);
        if (close == text.npos) throw std::runtime_error("a { is not closed");
        const auto choices = split(text.substr(open + 1, close - open - 1), '|');
        const bool is_number = choices == std::vector<std::string>{"n"};
        if (const int needed = range.last - range.first + 1; !is_number && std::ssize(choices) != needed) {
            throw std::runtime_error(fmt::format("{} choices where {} are needed: {}", choices.size(), needed, text));
        }
        text.replace(open, close - open + 1, is_number ? std::to_string(number) : choices[number - range.first]);
    }
    return text;
}

void read_texts(const Paragraph& paragraph, VoiceLine& voice) {
    for (const std::string& row : paragraph.body) {
        const std::string code = row.substr(0, row.find_first_of(": "));
        const auto language = std::ranges::find(voice_languages, code);
        if (language == voice_languages.end()) throw std::runtime_error("unknown language " + code);
        std::string& text = voice.texts[language - voice_languages.begin()];
        if (!text.empty()) throw std::runtime_error(code + " is given twice");
        // A row may be a bare code such as "de", where code.size() + 1 lies beyond the end and
        // substr would throw. Its text is then empty and is reported as missing.
        text = trimmed(row.substr(std::min(code.size() + 1, row.size())));
    }
    std::string missing;
    for (std::size_t i = 0; i < voice.texts.size(); ++i) {
        if (voice.texts[i].empty()) missing += fmt::format(" {}", voice_languages[i]);
    }
    if (!missing.empty()) throw std::runtime_error("missing translation:" + missing);
}

void add_lines(const Paragraph& paragraph, const std::string& where, std::vector<VoiceLine>& voices) {
    VoiceLine pattern{.where = where};
    Range range;
    const auto words = words_of(paragraph.head);
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An option takes the next word as its argument, which is empty when the option ends the
        // head.
        const std::string next = i + 1 < words.size() ? words[i + 1] : "";
        if (words[i] == "max") {
            pattern.limit = number_from(next);
            ++i;
        } else if (words[i] == "slow") {
            pattern.pace = slow_pace;
        } else if (words[i] == "for") {
            range = parse_range(next);
            ++i;
        } else {
            pattern.names.push_back(words[i]);
        }
    }
    if (pattern.names.empty()) throw std::runtime_error("the line has no name");
    read_texts(paragraph, pattern);

    // Without "for" the range is still 0..0, so the line is added once and "{n}" in it gives 0.
    for (int number = range.first; number <= range.last; ++number) {
        VoiceLine& voice = voices.emplace_back(pattern);
        for (std::string& text : voice.texts) text = fill_in(text, range, number);
        for (std::string& name : voice.names) {
            name = fill_in(name, range, number);
            if (!is_plain_name(name)) throw std::runtime_error('"' + name + "\" cannot name a voice");
        }
    }
}

}  // namespace

std::vector<VoiceLine> parse_voice_script(std::string_view script, const std::string& file) {
    std::vector<VoiceLine> voices;
    for (const Paragraph& paragraph : paragraphs_of(script)) {
        const std::string where = fmt::format("{}:{}", file, paragraph.line);
        try {
            add_lines(paragraph, where, voices);
        } catch (const std::runtime_error& error) {
            throw Fault(where, paragraph.head + ": " + error.what());
        }
    }
    return voices;
}

}  // namespace tt::bake
