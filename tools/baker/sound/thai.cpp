/*
 * Rewrites romanised Thai as phonemes in double square brackets, one group for each clause. The
 * text is cut at punctuation marks, each clause into words, and digits are first spelt out as
 * romanised words that take the same path as the rest. A syllable first loses its tone mark; then
 * its start, vowel and end are matched against tables from left to right, and anything left over
 * is an error.
 */
#include "baker/sound/thai.h"

#include <optional>
#include <span>
#include <stdexcept>

#include "baker/sound/words.h"

namespace tt::bake {
namespace {

struct Spelling {
    std::string_view written;
    std::string_view phonemes;
};

// Longer spellings come before their prefixes.
constexpr Spelling initials[] = {{"bp", "p"},   {"dt", "t"}, {"ng", "N"},  {"ch", "tS"}, {"kh", "k_h"}, {"ph", "p_h"},
                                 {"th", "t_h"}, {"g", "k"},  {"k", "k_h"}, {"p", "p_h"}, {"t", "t_h"},  {"j", "tS;"},
                                 {"b", "b"},    {"d", "d"},  {"f", "f"},   {"s", "s"},   {"h", "h"},    {"m", "m"},
                                 {"n", "n"},    {"l", "l"},  {"r", "R"},   {"w", "w"},   {"y", "j"}};
constexpr Spelling clusters[] = {{"r", "R"}, {"l", "l"}, {"w", "w"}};
constexpr Spelling vowels[] = {{"a", "a"}, {"i", "i"}, {"u", "u"}, {"e", "e"}, {"o", "o"},
                               {"ɛ", "E"}, {"ɔ", "O"}, {"ə", "@"}, {"ʉ", "W"}, {"ɯ", "W"}};
// Vowel letters at the end of a syllable count as glides here: the last letter of "gâao" becomes
// "w".
constexpr Spelling finals[] = {{"ng", "N"}, {"n", "n"}, {"m", "m"}, {"k", "k"}, {"t", "t"}, {"p", "p"},
                               {"s", "s"},  {"i", "j"}, {"y", "j"}, {"o", "w"}, {"u", "w"}, {"w", "w"}};

struct Tone {
    std::string_view combining_mark;
    std::string_view marked_vowels;  // a, e, i, o, u: two bytes each
    char phoneme;
};
constexpr char mid_tone = '3';
constexpr Tone tones[] = {
    {"\u0300", "àèìòù", '2'}, {"\u0302", "âêîôû", '5'}, {"\u0301", "áéíóú", '4'}, {"\u030c", "ǎěǐǒǔ", '1'}};

// Removes the first tone mark it finds and returns its digit, so that the tables need only plain
// letters. The mark may be a separate combining character or part of an accented vowel. A second
// mark stays behind and makes the syllable fail.
char take_tone(std::string& syllable) {
    const auto replaced = [&](std::string_view mark, std::string_view plain) {
        const auto at = syllable.find(mark);
        if (at != syllable.npos) syllable.replace(at, mark.size(), plain);
        return at != syllable.npos;
    };
    constexpr std::string_view plain_vowels = "aeiou";
    for (const Tone& tone : tones) {
        if (replaced(tone.combining_mark, "")) return tone.phoneme;
        for (std::size_t i = 0; i < plain_vowels.size(); ++i) {
            if (replaced(tone.marked_vowels.substr(i * 2, 2), plain_vowels.substr(i, 1))) return tone.phoneme;
        }
    }
    return mid_tone;
}

bool take(std::string_view& rest, std::string_view written) {
    const bool found = rest.starts_with(written);
    if (found) rest.remove_prefix(written.size());
    return found;
}

// The first match wins, which is why the order within a table matters. Without a match `rest` is
// left as it was.
std::optional<Spelling> take(std::string_view& rest, std::span<const Spelling> spellings) {
    for (const Spelling& spelling : spellings) {
        if (take(rest, spelling.written)) return spelling;
    }
    return std::nullopt;
}

std::string syllable_phonemes(const std::string& written) {
    std::string toneless = written;
    const char tone = take_tone(toneless);
    std::string_view rest = toneless;

    // A syllable without an initial consonant starts with "?": "èt" becomes "?'e2t".
    std::string phonemes(take(rest, initials).value_or(Spelling{"", "?"}).phonemes);
    phonemes += take(rest, clusters).value_or(Spelling{}).phonemes;
    const auto vowel = take(rest, vowels);
    if (vowel) {
        // A doubled vowel is long, and a following "a" makes a glide, which is written long too.
        // "gâao" gives "k'a:5w" and "dtua" gives "t'u:3@-".
        const bool is_long = take(rest, vowel->written);
        const bool glides = take(rest, "a");
        phonemes += "'" + std::string(vowel->phonemes) + (is_long || glides ? ":" : "") + tone + (glides ? "@-" : "");
        phonemes += take(rest, finals).value_or(Spelling{}).phonemes;
    }
    if (!vowel || !rest.empty()) {
        throw std::runtime_error('"' + written + "\" is not one syllable of Paiboon romanisation, as in \"gèng mâak\"");
    }
    return phonemes;
}

// Tens and ones follow Thai usage: 10 has no multiplier, 20 has a word of its own, and a final 1
// after tens is "èt". So 21 becomes "yîi sìp èt" and 35 "sǎam sìp hâa".
std::string number_in_words(int number) {
    constexpr const char* digits[] = {"sǔun", "nʉ̀ng", "sɔ̌ɔng", "sǎam", "sìi", "hâa", "hòk", "jèt", "bpɛ̀ɛt", "gâao"};
    if (number < 0 || number > 99) throw std::runtime_error("write numbers above 99 in words");
    const int tens = number / 10;
    const int ones = number % 10;
    if (tens == 0) return digits[ones];
    const std::string multiplier = tens == 1 ? "" : tens == 2 ? "yîi" : digits[tens];
    return multiplier + " sìp " + (ones == 0 ? "" : ones == 1 ? "èt" : digits[ones]);
}

std::string clause_phonemes(std::string_view clause) {
    std::string phonemes;
    for (const std::string& word : words_of(clause)) {
        const auto number = as_number(word);
        phonemes +=
            number ? clause_phonemes(number_in_words(static_cast<int>(*number))) : syllable_phonemes(word) + ' ';
    }
    return phonemes;
}

}  // namespace

// "gèng mâak!" becomes "[[k'e2N m'a:5k]]!".
std::string thai_phonemes(std::string_view romanised) {
    std::string result;
    std::string clause;
    const auto end_clause = [&](char mark) {
        const std::string phonemes = trimmed(clause_phonemes(clause));
        // Clauses without words are dropped along with their mark, so "?!" yields one group and
        // not an empty second one.
        if (!phonemes.empty()) result += "[[" + phonemes + "]]" + mark + ' ';
        clause.clear();
    };
    for (const char c : romanised) {
        if (std::string_view(".,!?").find(c) != std::string_view::npos) {
            end_clause(c);
        } else {
            // Hyphens part syllables like spaces. Only ASCII capitals are lowered; the bytes of
            // accented letters pass through unchanged.
            clause += c == '-' ? ' ' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    // Text after the last mark is closed with a full stop. If there is none, this adds nothing.
    end_clause('.');
    return trimmed(result);
}

}  // namespace tt::bake
