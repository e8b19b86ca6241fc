#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "baker/sound/orchestra.h"

namespace tt::bake {

struct Recipe;

enum class Wave { sine, soft, buzz, noise, wind, rumble };
enum class Envelope { pluck, fall, hold, swell, rise, steady };

// The pitches that one note passes through, evenly spaced in time, as MIDI keys.
struct Glide {
    std::vector<double> keys;

    double at(double share) const;
};
using Chord = std::vector<Glide>;  // empty for a rest

struct Layer {
    double start = 0;
    std::variant<Wave, Instrument, std::shared_ptr<const Recipe>> source;
    std::vector<Chord> melody;
    double beat = 0;  // from one chord to the next
    double ring = 0;  // how long each sounds
    std::optional<Envelope> envelope;
    double decibels = 0;
    double transpose = 0;  // in semitones
    double vibrato_rate = 0;
    double vibrato_depth = 0;
    double tremolo_rate = 0;

    int count = 1;
    double interval = 0;
    bool scattered = false;
    double step = 0;  // semitones from one repeat to the next
    double fade = 0;  // decibels from one repeat to the next

    // The key sounding `time` seconds into a note.
    double key_at(const Glide& glide, double time) const;
};

// How to make one effect. docs/content.md describes the language.
struct Recipe {
    std::string name;  // with a folder it is an asset; without, only an ingredient of others
    std::string text;  // with that of its ingredients
    double loop = 0;   // in seconds
    double decibels = 0;
    bool room = false;
    std::vector<Layer> layers;

    bool is_asset() const { return name.find('/') != name.npos; }
};

using Cookbook = std::map<std::string, std::shared_ptr<const Recipe>>;

// Returns `known` with the text's recipes added. Throws a Fault in `file` when one is wrong.
Cookbook parse_recipes(std::string_view text, const std::string& file, Cookbook known = {});

}  // namespace tt::bake
