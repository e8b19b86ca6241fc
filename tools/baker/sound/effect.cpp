/*
 * Turns a recipe into finished samples. Each layer is made once, from oscillators, orchestra notes
 * or a nested recipe cooked the same way, then shaped, measured and mixed in as often as its count
 * asks. The room is added to the whole mix, which is then looped or trimmed, and levelled last.
 * One Kitchen serves a recipe and those nested in it, so they share one run of random numbers, and
 * reordering the draws changes the samples.
 */
#include "baker/sound/effect.h"

#include "baker/sound/filter.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace tt::bake {
namespace {

// Decibels: under the voices, and a loop is only a backdrop.
constexpr double effect_level = -20;
constexpr double loop_level = -22;
constexpr double effect_window = 0.1;  // seconds over which the ear adds up a short sound
constexpr double layer_window = 0.05;
// Seconds. A steady sound fades in over this time and fades out over as much again beyond its
// length: a ring of 2 lasts 2.25. The ramps are a sine and a cosine, so where one copy hands over
// to the next the power stays level.
constexpr double steady_overlap = 0.25;
constexpr double scatter_semitones = 4;
constexpr double scatter_decibels = 8;

double hertz(double key) { return 440 * std::exp2((key - 69) / 12); }
double extra_length(Envelope envelope) { return envelope == Envelope::steady ? steady_overlap : 0; }

// Every envelope starts and ends at zero, so nothing clicks.
double gain_at(Envelope envelope, double time, double length) {
    // A quarter sine from 0 to 1. The clamp holds it at 0 once no time is left, so a tail beyond
    // `length` is muted.
    const auto ramp = [](double part, double whole) { return std::sin(clamp(part / whole, 0, 1) * pi / 2); };
    const double share = clamp(time / length, 0, 1);
    const double edges = ramp(time, 0.003) * ramp(length - time, 0.01);
    switch (envelope) {
        case Envelope::pluck: return edges * std::exp(-4 * share) * (1 - share * share);
        case Envelope::fall: return edges * (1 - share);
        case Envelope::hold: return ramp(time, 0.015) * ramp(length - time, 0.03);
        case Envelope::swell: return std::pow(std::sin(pi * share), 2);
        case Envelope::rise: return edges * share * share;
        case Envelope::steady: return ramp(time, steady_overlap) * ramp(length + steady_overlap - time, steady_overlap);
    }
    return 0;
}

void shape(Clip& clip, const std::function<double(double)>& gain_at_time) {
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] *= static_cast<float>(gain_at_time(static_cast<double>(i) / clip.rate));
    }
}

// Played faster or slower, as a tape would be.
Clip transposed(const Clip& clip, double semitones) {
    // Twelve semitones up doubles the speed and halves the length. Reading stops one sample early
    // because each step blends with the next sample.
    const double speed = std::exp2(semitones / 12);
    Clip result;
    for (double place = 0; place + 1 < static_cast<double>(clip.samples.size()); place += speed) {
        const auto i = static_cast<std::size_t>(place);
        result.samples.push_back(
            static_cast<float>(lerp(clip.samples[i], clip.samples[i + 1], place - std::floor(place))));
    }
    return result;
}

// A small, soft room: a few echoes that feed back, each a little duller every time round.
void add_room(Clip& clip) {
    constexpr double tail = 0.9;
    constexpr float feedback = 0.72F;
    constexpr float dullness = 0.4F;
    constexpr double echo_gain = 0.09;
    clip.samples.resize(clip.samples.size() + clip.index_at(tail));
    // Each echo feeds on this untouched copy, so the six run side by side rather than one through
    // another.
    const Clip dry = clip;
    for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0613}) {
        Clip echo{.samples = std::vector<float>(dry.samples.size())};
        const std::size_t back = clip.index_at(delay);
        float dulled = 0;
        for (std::size_t i = back; i < echo.samples.size(); ++i) {
            // Takes 0.6 of the new value and 0.4 of the last, which dulls it. Feedback below 1
            // lets the echoes die: 14 rounds shrink them to about 0.01, and at the longest delay
            // nearly fill the tail.
            dulled = std::lerp(dry.samples[i - back] + feedback * echo.samples[i - back], dulled, dullness);
            echo.samples[i] = dulled;
        }
        mix_into(clip, echo, 0, echo_gain);
    }
}

class Oscillator {
public:
    Oscillator(Wave wave, Random& random) : wave_(wave), random_(random) {}

    // `frequency` is a share of the sample rate.
    double next(double frequency) {
        // The phase is summed step by step, not worked out from the time, so a gliding pitch makes
        // no jumps.
        phase_ += 2 * pi * frequency;
        switch (wave_) {
            case Wave::sine: return std::sin(phase_);
            case Wave::soft: return harmonics(frequency, 5, 2);
            case Wave::buzz: return harmonics(frequency, 16, 1);
            case Wave::noise: return noise(frequency, 0.9);
            case Wave::wind: return noise(frequency, 6);
            case Wave::rumble: return noise(frequency, 0.7);
        }
        return 0;
    }

private:
    double harmonics(double frequency, int count, double roll_off) const {
        constexpr double highest = 7000.0 / studio_rate;
        double sum = 0;
        for (int n = 1; n <= count; ++n) {
            // Overtones fade out towards 7000 Hz, so none folds back as a false tone: at 1000 Hz
            // the fourth has 1 - 4/7, about 0.43, and the seventh is silent. The first always
            // sounds in full.
            const double presence = n == 1 ? 1 : clamp(1 - n * frequency / highest, 0, 1);
            sum += presence * std::sin(n * phase_) / std::pow(n, roll_off);
        }
        return sum;
    }

    // The second filter takes away the hiss far above the band, which is what makes noise harsh.
    double noise(double frequency, double sharpness) {
        colour_.tune(frequency, sharpness);
        ceiling_.tune(frequency * 2);
        const Filter::Bands bands = colour_.pass(random_.real(-1, 1));
        // The band widens with its frequency and lets through more power, so dividing by the
        // square root keeps a sweep about equally loud.
        return ceiling_.pass(wave_ == Wave::rumble ? bands.low : bands.band).low / std::sqrt(frequency);
    }

    Wave wave_;
    Random& random_;
    double phase_ = 0;
    Filter colour_;
    Filter ceiling_;
};

class Kitchen {
public:
    Clip cook(const Recipe& recipe) {
        Clip mix;
        for (const Layer& layer : recipe.layers) add_layer(mix, layer);
        if (recipe.room) add_room(mix);
        if (recipe.loop > 0) {
            wrap_around(mix, recipe.loop);
        } else {
            trim_end(mix);
        }
        return mix;
    }

private:
    // All sources are made equally loud, so that a layer's decibels mean the same whatever plays it.
    void add_layer(Clip& mix, const Layer& layer) {
        const auto* ingredient = std::get_if<std::shared_ptr<const Recipe>>(&layer.source);
        Clip once = ingredient ? cook(**ingredient) : melody(layer);
        if (ingredient && layer.envelope) {
            // For a steady envelope gain_at fades out after `length`, so that is set short of the
            // end: a 3 second clip gets 2.75 and the fade fills the rest.
            const double length = once.length() - extra_length(*layer.envelope);
            shape(once, [&](double time) { return gain_at(*layer.envelope, time, length); });
        }
        if (layer.tremolo_rate > 0) {
            shape(once, [&](double time) { return 0.55 - 0.45 * std::cos(2 * pi * layer.tremolo_rate * time); });
        }
        const double loud = loudness(once, layer_window);
        if (loud <= 0) throw std::runtime_error("a layer is silent");

        for (int i = 0; i < layer.count; ++i) {
            double turn = i;
            double semitones = layer.transpose + layer.step * i;
            double decibels = layer.decibels - layer.fade * i;
            if (layer.scattered && i > 0) {
                // The first copy stays exact; later ones shift by up to half an interval and only
                // get quieter.
                turn += random_.real(-0.5, 0.5);
                semitones += random_.real(-scatter_semitones, scatter_semitones);
                decibels -= random_.real(0, scatter_decibels);
            }
            mix_into(mix, transposed(once, semitones), layer.start + turn * layer.interval,
                     from_decibels(decibels) / loud);
        }
    }

    Clip melody(const Layer& layer) {
        Clip clip;
        double time = 0;
        for (const Chord& chord : layer.melody) {
            // Notes of a chord start together, and time moves on by the beat however long they
            // ring. An empty chord is a rest.
            for (const Glide& glide : chord) mix_into(clip, note(layer, glide), time);
            time += layer.beat;
        }
        return clip;
    }

    Clip note(const Layer& layer, const Glide& glide) {
        const auto key_at = [&](double time) { return layer.key_at(glide, time); };
        const Envelope envelope = layer.envelope.value_or(Envelope::pluck);
        const double length = layer.ring + extra_length(envelope);
        Clip clip;
        if (const auto* instrument = std::get_if<Instrument>(&layer.source)) {
            // Made on first use, since loading the sound font is wasted on recipes of plain waves.
            if (!orchestra_) orchestra_.emplace();
            clip = orchestra_->play_note(*instrument, key_at, length);
            if (!layer.envelope) return clip;
        } else {
            Oscillator oscillator(std::get<Wave>(layer.source), random_);
            while (clip.length() < length) {
                clip.samples.push_back(static_cast<float>(oscillator.next(hertz(key_at(clip.length())) / clip.rate)));
            }
        }
        shape(clip, [&](double time) { return gain_at(envelope, time, layer.ring); });
        return clip;
    }

    Random random_;
    std::optional<Orchestra> orchestra_;
};

}  // namespace

Clip make_effect(const Recipe& recipe) {
    Clip clip = Kitchen().cook(recipe);
    // Only the outermost recipe's decibels are added, as cook does not read them. A loop with 3
    // ends at -22 + 3 = -19.
    level(clip, (recipe.loop > 0 ? loop_level : effect_level) + recipe.decibels, effect_window);
    return clip;
}

}  // namespace tt::bake
