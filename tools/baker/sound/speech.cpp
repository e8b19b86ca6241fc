#include "baker/sound/speech.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "baker/jobs/job.h"
#include "baker/sound/filter.h"
#include "baker/sound/hts_voice.h"
#include "baker/sound/program.h"
#include "baker/sound/thai.h"

namespace tt::bake {
namespace {

constexpr double speech_level = -14;  // decibels, in front of everything else
constexpr double syllable_length = 0.25;
constexpr double most_hurry = 1.35;

// The English voice is raised in pitch only: a smaller throat as well would make her words hard to tell apart.
constexpr const char* english_voice =
    "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice";
constexpr double english_lift = 3;      // semitones
constexpr double english_speed = 0.78;  // about 2.5 words a second
// The other voices are made slowly and then played faster, which shrinks the speaker's throat to a squirrel's.
constexpr int espeak_rate = 24000;       // made at 22050
constexpr int italian_rate = 17400;      // made at 16000
constexpr double italian_stretch = 1.2;  // of its sounds, for as slow a pace as the others
constexpr double espeak_speed = 130;     // words a minute

std::filesystem::path squirrel_voice(const std::filesystem::path& scratch) {
    const auto voice = scratch / "squirrel.htsvoice";
    if (!std::filesystem::exists(voice)) write_file(voice, raise_voice_pitch(read_file(english_voice), english_lift));
    return voice;
}

Clip festival(const std::string& text, double pace, const std::filesystem::path& scratch) {
    if (std::ranges::any_of(text, [](unsigned char c) { return c > 127 || c == '"' || c == '\\'; })) {
        throw std::runtime_error("English must be plain ASCII without double quotes or backslashes");
    }
    const auto wav = scratch / "line.wav";
    // The default heap takes longer to set up than the line takes to say.
    run_program({"festival", "--heap", "1000000", "--batch", "(voice_cmu_us_slt_arctic_hts)",
                 fmt::format(R"((set! hts_engine_params '(("-m" "{}") ("-r" {}))))", squirrel_voice(scratch).string(),
                             english_speed * pace),
                 fmt::format(R"((utt.save.wave (utt.synth (Utterance Text "{}")) "{}" 'riff))", text, wav.string())});
    return read_wav(wav);
}

// Takes the edge off the synthesiser's buzz.
void soften(Clip& clip) {
    Filter filter;
    filter.tune(6000.0 / clip.rate);
    for (float& sample : clip.samples) sample = static_cast<float>(filter.pass(sample).low);
}

// Festival's Italian reads its letters as Latin-1.
std::string in_latin1(const std::string& text) {
    std::string latin1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool pair = (byte & 0xe0) == 0xc0 && i + 1 < text.size();
        if (byte == '"' || byte == '\\' || (byte > 127 && (!pair || byte > 0xc3))) {
            throw std::runtime_error("Italian must be Latin-1 without double quotes or backslashes");
        }
        latin1 += pair ? static_cast<char>(((byte & 0x1f) << 6) | (text[++i] & 0x3f)) : text[i];
    }
    return latin1;
}

// A woman's voice joined from recorded sounds, where espeak-ng makes its sounds up.
Clip festival_italian(const std::string& text, double pace, const std::filesystem::path& scratch) {
    const auto wav = scratch / "line.wav";
    const std::string said = run_program({"festival", "--batch", "(voice_lp_diphone)",
                                          fmt::format("(Parameter.set 'Duration_Stretch {})", italian_stretch / pace),
                                          fmt::format(R"((utt.save.wave (utt.synth (Utterance Text "{}")) "{}" 'riff))",
                                                      in_latin1(text), wav.string())});
    if (said.find("no rule matches") != said.npos) throw std::runtime_error("Festival cannot read it: " + said);
    Clip clip = read_wav(wav);
    clip.rate = italian_rate;
    soften(clip);
    return clip;
}

std::string espeak_voice(std::string_view language) {
    if (language == "zh") return "cmn-latn-pinyin+Annie";  // plain "cmn" reads characters as English words
    if (language == "pt") return "pt-br+Annie";
    return std::string(language) + "+Annie";
}

// Without its short vowels written, espeak-ng says an Arabic word as a row of consonants.
void require_arabic_vowels(const std::string& text) {
    const auto has = [&](const char* mark) { return text.find(mark) != text.npos; };
    const bool has_letters = has("\xd8") || has("\xd9");
    if (has_letters && !has("\u064e") && !has("\u064f") && !has("\u0650")) {
        throw std::runtime_error("Arabic needs its vowel marks");
    }
}

// espeak-ng reads the Arabic 14, 17 and 19 from uninitialised memory, and wrongly every other time.
std::string with_arabic_number_words(const std::string& text) {
    constexpr const char* words[] = {
        "صِفْر",         // 0
        "وَاحِد",        // 1
        "اِثْنَان",       // 2
        "ثَلَاثَه",       // 3
        "أَرْبَعَه",       // 4
        "خَمْسَه",        // 5
        "سِتَّه",         // 6
        "سَبْعَه",        // 7
        "ثَمَانِيَه",      // 8
        "تِسْعَه",        // 9
        "عَشَرَه",        // 10
        "أَحَدَ عَشَر",     // 11
        "اِثْنَا عَشَر",    // 12
        "ثَلَاثَةَ عَشَر",   // 13
        "أَرْبَعَةَ عَشَر",   // 14
        "خَمْسَةَ عَشَر",    // 15
        "سِتَّةَ عَشَر",     // 16
        "سَبْعَةَ عَشَر",    // 17
        "ثَمَانِيَةَ عَشَر",  // 18
        "تِسْعَةَ عَشَر",    // 19
        "عِشْرُون",       // 20
    };
    std::string spelt;
    for (const char *next = text.data(), *end = next + text.size(); next != end;) {
        std::size_t number = 0;
        const auto [after, error] = std::from_chars(next, end, number);
        if (error == std::errc::invalid_argument) {
            spelt += *next++;
        } else {
            spelt += error == std::errc{} && number < std::size(words) ? words[number] : std::string(next, after);
            next = after;
        }
    }
    return spelt;
}

std::string readable(std::string_view language, const std::string& text) {
    if (language == "th") return thai_phonemes(text);
    if (language != "ar") return text;
    require_arabic_vowels(text);
    return with_arabic_number_words(text);
}

Clip espeak(std::string_view language, const std::string& text, double pace, const std::filesystem::path& scratch) {
    const auto wav = scratch / "line.wav";
    const std::string phonemes = run_program({"espeak-ng", "-x", "-v", espeak_voice(language), "-s",
                                              std::to_string(std::lround(espeak_speed * pace)), "-p", "42", "-a", "70",
                                              "-w", wav, "--", readable(language, text)});
    if (phonemes.find("(en)") != phonemes.npos) throw std::runtime_error("part of it is read as English: " + phonemes);
    Clip clip = read_wav(wav);
    clip.rate = espeak_rate;
    soften(clip);
    return clip;
}

Clip hurried(const Clip& clip, double factor, const std::filesystem::path& scratch) {
    write_wav(clip, scratch / "slow.wav");
    run_program({"sox", "-R", scratch / "slow.wav", scratch / "fast.wav", "tempo", "-s", std::to_string(factor)});
    return read_wav(scratch / "fast.wav");
}

}  // namespace

Clip synthesise_speech(std::string_view language, const std::string& text, double pace,
                       const std::filesystem::path& scratch) {
    if (language == "en") return festival(text, pace, scratch);
    if (language == "it") return festival_italian(text, pace, scratch);
    return espeak(language, text, pace, scratch);
}

Clip finish_speech(Clip clip, std::optional<double> limit, const std::filesystem::path& scratch) {
    trim_both_ends(clip);
    if (limit && clip.length() > *limit) {
        if (clip.length() > *limit * most_hurry) {
            throw std::runtime_error(
                fmt::format("takes {:.2f} s and may take {} s: shorten it", clip.length(), *limit));
        }
        clip = hurried(clip, clip.length() / *limit * 1.01, scratch);
    }
    level(clip, speech_level, syllable_length);
    return clip;
}

}  // namespace tt::bake
