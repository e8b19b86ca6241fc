/*
 * Keeps a saved flag for each language pack and squares the flags with the packs on the device at
 * start. The constructor first rescans if the configuration has changed, then loads the flags, and
 * only then compares. A new data version or a lapsed pack has all flags written anew, and a chosen
 * language that can no longer be spoken is then reset.
 */
#include "localisation/pack_state.h"

#include <fmt/core.h>

#include "core/settings.h"
#include "engine/game.h"
#include "engine/storage/ini_file.h"
#include "localisation/languages.h"
#include "platform/platform.h"

namespace tt {

PackState::PackState(Game& game) : game_(game), to_update_(game.storage, "dloc.data") {
    check_pack_configuration();
    to_update_.load();
    follow_data_version();
    // Flags that follow_data_version() has just rewritten agree with the packs, so a lapse turns
    // up here only when the stored version was current.
    if (has_lapsed_pack()) note_fetched_packs();
}

bool PackState::can_speak(std::string_view code) const { return code == english || pack_is_fetched(code); }

void PackState::check_pack_configuration() {
    LanguagePacks& packs = *game_.state<Platform>().language_packs;
    if (const std::string id = packs.scanned_configuration_id(); id.empty() || id != packs.configuration_id()) {
        game_.log.trace("the language packs' configuration has changed");
        game_.storage.remove(packs_local_config);
        packs.scan();
    }
    if (const std::string& code = game_.state<Settings>().language; code != english) {
        game_.log.trace(fmt::format("language pack {}: {}", code, packs.has_pack(code) ? "ready" : "missing"));
    }
}

void PackState::follow_data_version() {
    IniFile file(game_.storage, "langer.ini");
    const std::string stored = file.text("main", "data_ver", "-1");
    game_.log.trace("dataversion : " + stored);
    // A missing entry counts as -1 and a stored 23 is below 24, so both rewrite the flags, while a
    // stored 24 leaves them alone. The very first launch therefore counts as an update too.
    if (parse_number(stored) < data_ver) {
        game_.log.trace("-=-=-==-=-;version up=-=-=-=-==-");
        note_fetched_packs();
        first_launch_after_update = true;
    }
    file.set("main", "data_ver", data_ver);
}

// One that has been lost, or that an update has left without its newest lines.
bool PackState::has_lapsed_pack() const {
    const LanguagePacks& packs = *game_.state<Platform>().language_packs;
    bool found = false;
    for (const std::string_view code : pack_codes) {
        // This looks one way only: a pack that is present without a flag goes unnoticed. The loop
        // runs on after a find so that each lapsed pack is logged.
        if (!pack_is_fetched(code) || packs.has_pack(code)) continue;
        game_.log.warning("packs/" + std::string(code) + " is damaged or outdated, and must be fetched again");
        found = true;
    }
    return found;
}

void PackState::note_fetched_packs() {
    const LanguagePacks& packs = *game_.state<Platform>().language_packs;
    to_update_.set(english, 1);
    for (const std::string_view code : pack_codes) to_update_.set(code, packs.has_pack(code) ? 1 : 0);
    to_update_.save();

    // The saved choice stays, so that the language room can offer it first.
    std::string& language = game_.state<Settings>().language;
    // English passes can_speak() without a flag, so it is never reset here.
    if (!can_speak(language)) language = Settings::no_language;
}

void set_up_languages(Game& game) { game.state<PackState>(); }

bool language_is_ready(Game& game) { return game.state<PackState>().can_speak(game.state<Settings>().language); }

}  // namespace tt
