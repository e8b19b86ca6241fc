/*
 * Renders single notes and MIDI files to samples through one FluidSynth synthesiser, which an
 * Orchestra keeps for its lifetime with the sound font loaded. Both ways of playing pull blocks of
 * 64 frames through render_block, and time in the synthesiser moves on only as blocks are
 * rendered. It keeps its state between calls, such as the chosen program and the bend, and
 * play_note silences what still rings before it returns.
 */
#include "baker/sound/orchestra.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

#include "baker/sound/words.h"

namespace tt::bake {
namespace {

constexpr const char* sound_font = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr int block_frames = 64;  // FluidSynth acts on events this often
constexpr int velocity = 90;
constexpr int bend_range = 48;  // semitones either way
// The wheel has 14 bits, 0 to 16383, and rests at this value.
constexpr int bend_centre = 8192;
constexpr double longest_release = 1.5;
constexpr double hall_echo = 3;
constexpr double longest_tune = 600;
constexpr double ticks_per_beat = 480;  // as abc2midi writes them

// General MIDI programs, counted from 0 as FluidSynth wants them.
const std::map<std::string_view, int> programs = {
    {"piano", 0},       {"celesta", 8},      {"glockenspiel", 9},   {"music_box", 10},   {"vibraphone", 11},
    {"marimba", 12},    {"xylophone", 13},   {"bells", 14},         {"accordion", 21},   {"harmonica", 22},
    {"guitar", 24},     {"bass", 32},        {"violin", 40},        {"pizzicato", 45},   {"harp", 46},
    {"timpani", 47},    {"strings", 48},     {"choir", 52},         {"oohs", 53},        {"trumpet", 56},
    {"trombone", 57},   {"tuba", 58},        {"muted_trumpet", 59}, {"horn", 60},        {"oboe", 68},
    {"bassoon", 70},    {"clarinet", 71},    {"piccolo", 72},       {"flute", 73},       {"recorder", 74},
    {"pan_flute", 75},  {"bottle", 76},      {"whistle", 78},       {"ocarina", 79},     {"banjo", 105},
    {"kalimba", 108},   {"tinkle", 112},     {"agogo", 113},        {"steel_drum", 114}, {"woodblock", 115},
    {"taiko", 116},     {"tom", 117},        {"breath", 121},       {"seashore", 122},   {"bird", 123},
    {"telephone", 124}, {"helicopter", 125}, {"applause", 126}};

const std::map<std::string_view, int> drums = {
    {"kick", 36},       {"stick", 37},   {"snare", 38},    {"clap", 39},         {"hi_hat", 42},    {"cymbal", 49},
    {"tambourine", 54}, {"cowbell", 56}, {"bongo", 60},    {"conga", 63},        {"shaker", 70},    {"guiro", 74},
    {"claves", 75},     {"cuica", 78},   {"triangle", 81}, {"sleigh_bells", 83}, {"bell_tree", 84}, {"castanets", 85}};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// FluidSynth fills its shared tables when the first synthesiser is made, which two threads must not do at once.
void prepare_library() {
    static std::once_flag once;
    std::call_once(once, [] {
        // An empty list, given before any settings exist, keeps FluidSynth from setting up audio
        // drivers; sound only goes into buffers here.
        const char* no_drivers[] = {nullptr};
        fluid_audio_driver_register(no_drivers);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        const Owned<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
        // Made and thrown away only to fill the tables; call_once holds other threads back until
        // it is done.
        delete_fluid_synth(new_fluid_synth(settings.get()));
    });
}

}  // namespace

std::optional<Instrument> instrument_named(std::string_view name) {
    if (programs.contains(name)) return Instrument{0, programs.at(name)};
    // So "gm12" gives program 12. A name that is neither listed nor a readable number becomes -1
    // and gives nothing.
    const double number = name.starts_with("gm") ? as_number(name.substr(2)).value_or(-1) : -1;
    if (number < 0 || number > 127) return std::nullopt;
    return Instrument{0, static_cast<int>(number)};
}

std::optional<int> drum_key(std::string_view name) {
    return drums.contains(name) ? std::optional(drums.at(name)) : std::nullopt;
}

struct Orchestra::Synth {
    // Declared before the synthesiser so that it is destroyed after it, as FluidSynth needs.
    Owned<fluid_settings_t> settings{new_fluid_settings(), delete_fluid_settings};
    Owned<fluid_synth_t> synth{nullptr, delete_fluid_synth};
    int font = 0;

    void render_block(Clip& clip) const {
        float stereo[block_frames * 2];
        fluid_synth_write_float(synth.get(), block_frames, stereo, 0, 2, stereo, 1, 2);
        for (int i = 0; i < block_frames * 2; i += 2) {
            if (clip.channels == 1) {
                clip.samples.push_back((stereo[i] + stereo[i + 1]) / 2);
            } else {
                clip.samples.insert(clip.samples.end(), {stereo[i], stereo[i + 1]});
            }
        }
    }
};

Orchestra::Orchestra() {
    prepare_library();
    synth_ = std::make_unique<Synth>();
    fluid_settings_t* settings = synth_->settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", studio_rate);
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);  // unpacking all of the font takes seconds
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // Otherwise the player would reset the synthesiser as it starts and undo the controls that
    // play_midi has set.
    fluid_settings_setint(settings, "player.reset-synth", 0);
    // The settings come first because the synthesiser reads them, the sample rate among them, as
    // it is made.
    synth_->synth.reset(new_fluid_synth(settings));
    synth_->font = fluid_synth_sfload(synth_->synth.get(), sound_font, 0);
    if (synth_->font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + sound_font);
}

// Defined here because Synth is incomplete in the header, and unique_ptr needs the whole type to
// delete it.
Orchestra::~Orchestra() = default;

Clip Orchestra::play_note(Instrument instrument, const std::function<double(double)>& key_at, double length) {
    fluid_synth_t* synth = synth_->synth.get();
    fluid_synth_reverb_on(synth, -1, 0);
    // Choosing it afresh would unload and unpack its samples again.
    int font = 0;
    Instrument chosen;
    fluid_synth_get_program(synth, 0, &font, &chosen.bank, &chosen.program);
    if (!fluid_synth_get_channel_preset(synth, 0) || chosen.bank != instrument.bank ||
        chosen.program != instrument.program) {
        fluid_synth_program_select(synth, 0, synth_->font, instrument.bank, instrument.program);
    }
    fluid_synth_pitch_wheel_sens(synth, 0, bend_range);

    // The nearest key is struck and the bend makes up the rest, so a glide can reach 48 semitones
    // either way of it.
    const int key = std::clamp(static_cast<int>(std::lround(key_at(0))), 0, 127);
    Clip clip;
    while (clip.length() < length) {
        // One semitone above the key gives 8192 * (1 + 1 / 48), cut to 8362. A full 48 up would be
        // 16384, one too many, hence the clamp.
        const double bend = bend_centre * (1 + (key_at(clip.length()) - key) / bend_range);
        fluid_synth_pitch_bend(synth, 0, std::clamp(static_cast<int>(bend), 0, 2 * bend_centre - 1));
        // Struck after the first bend, so the note starts in tune.
        if (clip.samples.empty()) fluid_synth_noteon(synth, 0, key, velocity);
        synth_->render_block(clip);
    }
    fluid_synth_noteoff(synth, 0, key);

    const std::size_t released = clip.samples.size();
    while (clip.length() < length + longest_release) synth_->render_block(clip);
    for (std::size_t i = released; i < clip.samples.size(); ++i) {
        const float left =
            static_cast<float>(clip.samples.size() - i) / static_cast<float>(clip.samples.size() - released);
        // The cube drops fast: halfway through the release the gain is 0.125. It ends close to
        // zero, so the cut does not click.
        clip.samples[i] *= left * left * left;
    }
    // Voices may still ring in the synthesiser, and would sound in the next note.
    fluid_synth_all_sounds_off(synth, 0);
    trim_end(clip);
    return clip;
}

Orchestra::Performance Orchestra::play_midi(const std::filesystem::path& file) {
    fluid_synth_t* synth = synth_->synth.get();
    constexpr int drum_channel = 9;
    constexpr int reverb_control = 91;
    for (int channel = 0; channel < 16; ++channel) fluid_synth_cc(synth, channel, reverb_control, 45);
    fluid_synth_program_select(synth, drum_channel, synth_->font, drum_kit.bank, drum_kit.program);

    const Owned<fluid_player_t> player(new_fluid_player(synth), delete_fluid_player);
    fluid_player_add(player.get(), file.c_str());
    fluid_player_play(player.get());
    Performance result{.clip = {.channels = 2}};
    // The player's clock runs on rendered samples, so rendering is what moves the tune on.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        if (result.clip.length() > longest_tune) throw std::runtime_error("the tune does not end");
        synth_->render_block(result.clip);
    }
    // Rounded to half beats, since the last note may end a little early: 3830 ticks are 7.98 beats
    // and count as 8. At 500000 microseconds a beat that makes 4 seconds.
    const double beats = std::round(fluid_player_get_total_ticks(player.get()) / ticks_per_beat * 2) / 2;
    result.written = beats * fluid_player_get_midi_tempo(player.get()) / 1e6;
    // `end` is worked out once, before the clip grows.
    for (const double end = result.clip.length() + hall_echo; result.clip.length() < end;) {
        synth_->render_block(result.clip);
    }
    return result;
}

}  // namespace tt::bake
