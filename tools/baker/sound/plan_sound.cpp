/*
 * Plans the jobs that bake tunes, effects and voices, and prints lists of sound lengths and voice
 * texts. Planning reads the sources and gives each job a name, a fingerprint of its input and a
 * function that does the work later, so those functions hold copies of what they need. The voice
 * jobs are followed by one that packs their files and needs all of them. The printing functions
 * stand apart and read the finished assets or the scripts.
 */
#include "baker/sound/plan_sound.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>
#include <set>

#include "baker/jobs/job.h"
#include "baker/sound/effect.h"
#include "baker/sound/pack.h"
#include "baker/sound/speech.h"
#include "baker/sound/tune.h"
#include "baker/sound/voice_script.h"
#include "engine/audio/ogg_file.h"

namespace tt::bake {
namespace {

// Each version goes into its jobs' fingerprints, so raising one changes them all even where the
// sources are the same. Raising the voice version changes the packs too, as they add the voices'
// fingerprints.
constexpr int voice_version = 5;
constexpr int pack_version = 2;
constexpr int effect_version = 2;
constexpr int tune_version = 1;

// Where the other languages wait to be packed. The game does not read them there.
constexpr const char* unpacked_folder = "unpacked";

fs::path voice_asset(std::string_view language, const std::string& name) {
    return (language == "en" ? fs::path() : fs::path(unpacked_folder)) / language / (name + ".ogg");
}

// A recording lies beside the script, in a folder named after the language, under the line's first
// name only.
fs::path recording_of(const VoiceLine& voice, std::string_view language, const fs::path& script) {
    return script.parent_path() / language / (voice.names.front() + ".ogg");
}

void bake_voice(const VoiceLine& voice, const fs::path& script, const Workshop& workshop) {
    std::string faults;  // of all languages at once, so that one round of rewording is enough
    for (std::size_t i = 0; i < voice_languages.size(); ++i) {
        const std::string_view language = voice_languages[i];
        try {
            const fs::path recording = recording_of(voice, language, script);
            // A recording takes the place of synthesis, but both go through finish_speech.
            const Clip spoken = fs::exists(recording)
                                    ? read_ogg(recording)
                                    : synthesise_speech(language, voice.texts[i], voice.pace, workshop.scratch);
            const std::string ogg = encode_ogg(finish_speech(spoken, voice.limit, workshop.scratch));
            for (const std::string& name : voice.names) write_file(workshop.output(voice_asset(language, name)), ogg);
        } catch (const std::runtime_error& error) {
            faults += fmt::format(" [{}] {}", language, error.what());
        }
    }
    // Thrown after all languages have been tried; those that succeeded have already been written.
    if (!faults.empty()) throw Fault(voice.where, voice.names.front() + ":" + faults);
}

Job voice_job(const VoiceLine& voice, const fs::path& script) {
    Fingerprint fingerprint("voice", voice_version);
    fingerprint.add(std::to_string(voice.limit.value_or(0))).add(std::to_string(voice.pace));
    for (const std::string& name : voice.names) fingerprint.add(name);
    for (std::size_t i = 0; i < voice_languages.size(); ++i) {
        const fs::path recording = recording_of(voice, voice_languages[i], script);
        // Adding, replacing or removing a recording changes the fingerprint. While one exists, a
        // change to the text does not, as the text is not spoken.
        fingerprint.add(fs::exists(recording) ? read_file(recording) : voice.texts[i]);
    }
    // Named after the first English file, though it writes one for every name and language. The
    // lambda's copies outlive the parsed script.
    return {voice_asset("en", voice.names.front()), script, fingerprint,
            [=](const Workshop& workshop) { bake_voice(voice, script, workshop); }};
}

void plan_voices(Plan& plan) {
    std::map<std::string, std::string> places;  // of every name
    Job packs{"packs/manifest.json", plan.content() / "voices", Fingerprint("packs", pack_version), {}, 1};
    // One by one: of two lines with one name, it is always the later that is blamed.
    for (const fs::path& source : plan.files("voices", ".txt")) {
        plan.for_each({source}, [&](const fs::path& script) {
            for (const VoiceLine& voice : parse_voice_script(read_file(script), script)) {
                for (const std::string& name : voice.names) {
                    if (places.contains(name)) throw Fault(voice.where, name + " is already at " + places[name]);
                }
                for (const std::string& name : voice.names) places[name] = voice.where;
                Job job = voice_job(voice, script);
                // A changed voice thus changes the packs as well. The job's parts are read before
                // it is moved away below.
                packs.fingerprint.add(job.fingerprint.text());
                packs.needs.push_back(job.name);
                plan.add(std::move(job));
            }
        });
    }
    if (places.empty()) return;

    std::vector<std::string> files;
    // The map hands names out in sorted order, so moving a line to another script leaves the order
    // in the archives alone.
    for (const auto& [name, place] : places) files.push_back(name + ".ogg");
    packs.make = [files](const Workshop& workshop) {
        write_packs(workshop.assets / unpacked_folder, files, workshop.output("packs/manifest.json").parent_path());
    };
    plan.add(std::move(packs));
}

void plan_effects(Plan& plan) {
    const fs::path library_file = plan.content() / "effects/library.txt";
    Cookbook library;
    // The library comes first because every other file is parsed with it. It may be missing, which
    // leaves it empty.
    if (fs::exists(library_file)) {
        plan.for_each({library_file}, [&](const fs::path& file) { library = parse_recipes(read_file(file), file); });
    }
    auto sources = plan.files("effects", ".txt");
    // The library's recipes are there for other files to use, so it plans no assets itself.
    std::erase(sources, library_file);
    plan.for_each(sources, [&](const fs::path& source) {
        for (const auto& entry : parse_recipes(read_file(source), source, library)) {
            // A copy for the job to capture, as the cookbook in this loop is gone when the job
            // runs.
            const auto recipe = entry.second;
            if (!recipe->is_asset()) continue;
            const std::string asset = recipe->name + ".ogg";
            plan.add(
                {asset, source, Fingerprint("effect", effect_version).add(recipe->text), [=](const Workshop& workshop) {
                     write_file(workshop.output(asset), encode_ogg(make_effect(*recipe)));
                 }});
        }
    });
}

void plan_tunes(Plan& plan) {
    plan.for_each(plan.files("tunes", ".abc"), [&](const fs::path& source) {
        const std::string abc = read_file(source);
        // A tune at tunes/a/b.abc becomes a/b.ogg.
        const std::string asset = source.lexically_relative(plan.content() / "tunes").replace_extension(".ogg");
        plan.add({asset, source, Fingerprint("tune", tune_version).add(asset).add(abc), [=](const Workshop& workshop) {
                      write_file(workshop.output(asset), encode_ogg(make_tune(abc, workshop.scratch)));
                  }});
    });
}

std::set<std::string> names_in(const fs::path& folder, std::string_view prefix) {
    std::set<std::string> names;
    std::error_code absent;
    // With the error code a missing folder gives no names and does not throw. The set sorts them,
    // as a folder is read in no certain order.
    for (const auto& entry : fs::directory_iterator(folder, absent)) {
        if (const std::string name = entry.path().stem(); name.starts_with(prefix)) names.insert(name);
    }
    return names;
}

}  // namespace

void plan_sound(Plan& plan) {
    plan_tunes(plan);
    plan_effects(plan);
    plan_voices(plan);
}

void print_sound_lengths(const fs::path& assets, std::string_view prefix, std::ostream& out) {
    const auto length = [&](const fs::path& asset) { return fmt::format("{:6.2f}", OggFile(assets / asset).length()); };
    out << fmt::format("{:32}", "");
    for (const std::string_view language : voice_languages) out << fmt::format("{:>6}", language);
    // English decides the rows, so a voice missing there is not listed.
    for (const std::string& name : names_in(assets / "en", prefix)) {
        out << fmt::format("\n{:32}", name);
        for (const std::string_view language : voice_languages) out << length(voice_asset(language, name));
    }
    for (const std::string folder : {"sounds/", "mg_sfx/"}) {
        for (const std::string& name : names_in(assets / folder, prefix)) {
            out << fmt::format("\n{:32}", folder + name) << length(folder + name + ".ogg");
        }
    }
    out << '\n';
}

void print_voice_texts(const fs::path& content, std::string_view language, std::ostream& out) {
    // The place of the language is also the place of its text in every line's `texts`.
    const auto column = std::ranges::find(voice_languages, language);
    if (column == voice_languages.end()) throw std::runtime_error(fmt::format("unknown language {}", language));
    std::set<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(content / "voices")) {
        if (entry.path().extension() == ".txt") scripts.insert(entry.path());
    }
    for (const fs::path& script : scripts) {
        for (const VoiceLine& voice : parse_voice_script(read_file(script), script)) {
            const std::string& text = voice.texts[column - voice_languages.begin()];
            for (const std::string& name : voice.names) {
                // A line with several names is printed once for each, and no limit is shown as 0.
                out << fmt::format("{}\t{}\t{}\n", name, voice.limit.value_or(0), text);
            }
        }
    }
}

}  // namespace tt::bake
