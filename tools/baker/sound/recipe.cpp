/*
 * Turns recipe text into a Cookbook of layered sound descriptions. Each paragraph splits at its
 * first colon into a heading and layers, and a layer is read word by word: an optional start, a
 * source, then options until the words run out. The helpers report mistakes as std::runtime_error,
 * to which parse_recipes adds the file and line. A finished recipe joins the Cookbook before the
 * next paragraph is parsed, so recipes can use only earlier ones and never form a circle.
 */
#include "baker/sound/recipe.h"

#include <fmt/core.h>

#include <algorithm>

#include "baker/jobs/job.h"
#include "baker/sound/words.h"
#include "engine/base/numbers.h"

namespace tt::bake {
namespace {

const std::map<std::string, Wave> waves = {{"sine", Wave::sine},   {"soft", Wave::soft}, {"buzz", Wave::buzz},
                                           {"noise", Wave::noise}, {"wind", Wave::wind}, {"rumble", Wave::rumble}};
const std::map<std::string, Envelope> envelopes = {{"pluck", Envelope::pluck}, {"fall", Envelope::fall},
                                                   {"hold", Envelope::hold},   {"swell", Envelope::swell},
                                                   {"rise", Envelope::rise},   {"steady", Envelope::steady}};
constexpr double longest_time = 120;
// In semitones. It bounds `pitch`, `step` and the whole drift of a layer's repeats.
constexpr double widest_transposition = 48;
constexpr int most_repeats = 1000;

// Hands out the words of a text in order, each once. The references from word() stay valid as long
// as the reader does, as its list is not changed after construction.
class WordReader {
public:
    explicit WordReader(std::string_view text) : words_(words_of(text)) {}

    bool done() const { return next_ == words_.size(); }
    const std::string& word() {
        if (done()) throw std::runtime_error("something is missing at the end");
        return words_[next_++];
    }
    double number(double low, double high) { return within(word(), low, high); }
    double time() { return number(0.001, longest_time); }

    static double within(const std::string& word, double low, double high) {
        const double value = number_from(word);
        if (value < low || value > high) {
            throw std::runtime_error(fmt::format("{} is not within {} to {}", word, low, high));
        }
        return value;
    }

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

// "C5", "F#4", "Bb3", or hertz.
double parse_key(const std::string& word) {
    // Hertz become a fractional MIDI key: 440 gives 69, and 880, an octave up, gives 81.
    if (as_number(word)) return 69 + 12 * std::log2(WordReader::within(word, 10, 20000) / 440);
    // A letter's position in this string is its distance from C in semitones: D is at 2, F at 5, B
    // at 11.
    const auto semitone = word.size() < 2 ? word.npos : std::string_view("C D EF G A B").find(word[0]);
    if (semitone == word.npos) throw std::runtime_error('"' + word + "\" is no pitch");
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const double octave = WordReader::within(word.substr(accidental == 0 ? 1 : 2), 0, 8);
    // "F#4" gives 12 * 5 + 5 + 1 = 66 and "Bb3" gives 12 * 4 + 11 - 1 = 58.
    return 12 * (octave + 1) + static_cast<double>(semitone) + accidental;
}

// Commas part chords, '+' parts the notes of a chord and '>' the pitches of a note.
// "C4+E4,-,G4>C5" gives three chords: keys 60 and 64 together, a rest, and one note gliding from
// 67 to 72.
std::vector<Chord> parse_melody(const std::string& word) {
    std::vector<Chord> melody;
    for (const std::string& notes : split(word, ',')) {
        Chord& chord = melody.emplace_back();
        // The empty chord stays in the melody, so that a rest takes up its beat.
        if (notes == "-") continue;
        for (const std::string& note : split(notes, '+')) {
            Glide& glide = chord.emplace_back();
            for (const std::string& pitch : split(note, '>')) glide.keys.push_back(parse_key(pitch));
        }
    }
    return melody;
}

// Both callers try this last, so a misspelt option ends up here and is reported as an unknown
// word.
double parse_decibels(const std::string& word) {
    if (!word.ends_with("dB")) throw std::runtime_error("unknown word \"" + word + '"');
    return WordReader::within(word.substr(0, word.size() - 2), -60, 24);
}

// Earlier recipes are looked up first and so win over a drum, wave or instrument of the same name.
// They take no further words: melody stays empty, beat and ring stay 0. A drum takes only a time,
// as its name already fixes the key; waves and instruments take a melody and then a time.
void read_source(const std::string& name, WordReader& words, const Cookbook& known, Layer& layer) {
    if (known.contains(name)) {
        layer.source = known.at(name);
        return;
    }
    if (const auto drum = drum_key(name)) {
        layer.source = drum_kit;
        layer.melody = {Chord{Glide{{static_cast<double>(*drum)}}}};
    } else {
        if (waves.contains(name)) {
            layer.source = waves.at(name);
        } else if (const auto instrument = instrument_named(name)) {
            layer.source = *instrument;
        } else {
            throw std::runtime_error("no wave, instrument or earlier recipe is called \"" + name + '"');
        }
        layer.melody = parse_melody(words.word());
    }
    // A note sounds for exactly one beat unless a later `ring` option changes `ring` alone.
    layer.beat = layer.ring = words.time();
}

void read_option(WordReader& words, Layer& layer) {
    const std::string& word = words.word();
    if (envelopes.contains(word)) {
        layer.envelope = envelopes.at(word);
    } else if (word == "ring") {
        layer.ring = words.time();
    } else if (word == "pitch") {
        layer.transpose = words.number(-widest_transposition, widest_transposition);
    } else if (word == "vibrato") {
        layer.vibrato_rate = words.number(0, 200);
        layer.vibrato_depth = words.number(0, 24);
    } else if (word == "tremolo") {
        layer.tremolo_rate = words.number(0, 200);
    } else if (word == "repeat" || word == "scatter") {
        layer.scattered = word == "scatter";
        layer.count = static_cast<int>(words.number(1, most_repeats));
        // After `repeat` the time is the gap between two starts; after `scatter` it is the whole
        // span, shared out among the repeats. "repeat 20 4" gives an interval of 4 s, "scatter 20
        // 4" one of 0.2 s. The count must be read first, as it comes first in the text and is the
        // divisor.
        layer.interval = words.time() / (layer.scattered ? layer.count : 1);
    } else if (word == "step") {
        layer.step = words.number(-widest_transposition, widest_transposition);
    } else if (word == "fade") {
        layer.fade = words.number(-24, 24);
    } else {
        layer.decibels = parse_decibels(word);
    }
}

Layer parse_layer(const std::string& text, const Cookbook& known) {
    Layer layer;
    WordReader words(text);
    if (text.starts_with('@')) layer.start = WordReader::within(words.word().substr(1), 0, longest_time);
    read_source(words.word(), words, known, layer);
    while (!words.done()) read_option(words, layer);
    // Checked after all options, since `step` and `repeat` may come in either order. With a step
    // of 12, five repeats drift 48 semitones and pass; six drift 60 and fail.
    if (std::abs(layer.step * (layer.count - 1)) > widest_transposition) throw std::runtime_error("it steps too far");
    return layer;
}

Recipe parse_heading(std::string_view heading) {
    WordReader words(heading);
    Recipe recipe{.name = words.word()};
    // Each part between slashes must be a plain name by itself.
    if (!std::ranges::all_of(split(recipe.name, '/'), is_plain_name)) throw std::runtime_error("that is no name");
    while (!words.done()) {
        const std::string& word = words.word();
        if (word == "loop") {
            recipe.loop = words.time();
        } else if (word == "room") {
            recipe.room = true;
        } else {
            recipe.decibels = parse_decibels(word);
        }
    }
    return recipe;
}

Recipe parse_recipe(const Paragraph& paragraph, const Cookbook& known) {
    const auto colon = paragraph.head.find(':');
    if (colon == std::string::npos) throw std::runtime_error("a colon must follow the name");
    Recipe recipe = parse_heading(paragraph.head.substr(0, colon));
    // This also covers names from the Cookbook that the caller passed in, so no recipe replaces
    // another.
    if (known.contains(recipe.name)) throw std::runtime_error("the name is taken");

    std::string layers = paragraph.head.substr(colon + 1);
    // Rows of the body become further layers, just as if they had been written after a semicolon
    // in the head.
    for (const std::string& row : paragraph.body) layers += ';' + row;
    recipe.text = paragraph.head.substr(0, colon + 1) + layers;
    for (const std::string& text : split(layers, ';')) {
        if (text.empty()) continue;
        const Layer& layer = recipe.layers.emplace_back(parse_layer(text, known));
        if (const auto* ingredient = std::get_if<std::shared_ptr<const Recipe>>(&layer.source)) {
            // The ingredient's text already holds that of its own ingredients, so a change at any
            // depth also changes this text.
            recipe.text += '(' + (*ingredient)->text + ')';
        }
    }
    if (recipe.layers.empty()) throw std::runtime_error("it has no layers");
    return recipe;
}

}  // namespace

double Glide::at(double share) const {
    // The keys must not be empty. With keys 60, 67 and 72, a share of 0.75 gives place 1.5,
    // halfway from 67 to 72: 69.5. At a share of 1 `before` is the last key, and the std::min
    // below keeps the index in range.
    const double place = clamp(share, 0, 1) * static_cast<double>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - std::floor(place));
}

double Layer::key_at(const Glide& glide, double time) const {
    // The glide is spread over `ring`, not `beat`, and rests on its last key afterwards. Vibrato
    // swings by its depth in semitones to both sides. `transpose` is not included.
    return glide.at(time / ring) + vibrato_depth * std::sin(2 * pi * vibrato_rate * time);
}

Cookbook parse_recipes(std::string_view text, const std::string& file, Cookbook known) {
    for (const Paragraph& paragraph : paragraphs_of(text)) {
        try {
            const auto recipe = std::make_shared<const Recipe>(parse_recipe(paragraph, known));
            known[recipe->name] = recipe;
        } catch (const std::runtime_error& error) {
            // A Fault names the line where the paragraph starts, and the recipe by what stands
            // before its colon.
            throw Fault(fmt::format("{}:{}", file, paragraph.line),
                        split(paragraph.head, ':')[0] + ": " + error.what());
        }
    }
    return known;
}

}  // namespace tt::bake
