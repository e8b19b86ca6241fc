/*
 * Turns a sound source into a file and starts it, held in memory if built in and streamed
 * otherwise. An effect that is in neither effects folder is looked up as a spoken line. An empty
 * path passes through as an empty handle.
 */
#include "core/sound/source.h"

#include "core/settings.h"
#include "engine/game.h"
#include "platform/packs/language_packs.h"

namespace tt {

std::filesystem::path voice_file(Game& game, const SoundSource& voice) {
    const std::string file = voice.name + ".ogg";
    if (voice.asset) return game.assets / "sounds" / file;
    const std::string& language = game.state<Settings>().language;
    if (language == Settings::no_language || language.empty()) return {};
    // English lies among the assets, other languages in the packs folder of the storage.
    return (language == "en" ? game.assets : game.storage.folder() / packs_folder) / language / file;
}

std::filesystem::path effect_file(Game& game, const SoundSource& effect) {
    if (!effect.asset) {
        // "snd_debug" lets a sound designer try a file without baking.
        for (const char* folder : {"snd_debug", "mg_sfx"}) {
            const auto file = game.assets / folder / (effect.name + ".ogg");
            // With an error code the check does not throw; a failed one counts as not found.
            if (std::error_code ignored; std::filesystem::exists(file, ignored)) return file;
        }
    }
    return voice_file(game, effect);
}

SoundHandle start_sound(Game& game, const SoundSource& source, const std::filesystem::path& file,
                        const PlayOptions& options, bool audible) {
    // `audible` is tested last, so the file is checked even with sound off.
    if (file.empty() || !game.audio.length(file) || !audible) return {};
    return source.asset ? game.audio.play(file, options) : game.audio.stream(file, options);
}

}  // namespace tt
