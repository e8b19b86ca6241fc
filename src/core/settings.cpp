/*
 * Holds the settings in memory and writes changes through to the ini file, which is opened anew
 * for each access. Construction loads them, counts the launch and passes the vibration switch to
 * the device. The launch count and the language are linked, so both are changed through the
 * methods here.
 */
#include "core/settings.h"

#include "engine/game.h"
#include "engine/storage/ini_file.h"
#include "platform/platform.h"

namespace tt {

namespace {

const char* key_of(LevelTutorial tutorial) {
    // Indexed by the enumerator's value, so the keys must stay in the order of LevelTutorial.
    constexpr const char* keys[] = {"merge_tutorial", "mg_8_tutorial", "g15_tutorial"};
    return keys[static_cast<int>(tutorial)];
}

}  // namespace

Settings::Settings(Game& game) : game_(game) { load(); }

void Settings::load() {
    const IniFile ini = file();
    sound = ini.flag("main", "sound", true);
    music = ini.flag("main", "music", true);
    vibration = ini.flag("main", "vibro", true);
    language = saved_language();
    rated = ini.flag("rate", "rated");
    store_launch_count(ini.whole("rate", "runCnt") + 1);
    game_.state<Platform>().device.vibration().enable(vibration);
}

IniFile Settings::file() const { return {game_.storage, "settings.ini"}; }

void Settings::set_sound(bool on) {
    sound = on;
    file().set("main", "sound", on);
}

void Settings::set_music(bool on) {
    music = on;
    file().set("main", "music", on);
}

void Settings::set_vibration(bool on) {
    vibration = on;
    file().set("main", "vibro", on);
    game_.state<Platform>().device.vibration().enable(on);
}

void Settings::set_rated() {
    rated = true;
    file().set("rate", "rated", 1);
}

std::string Settings::saved_language() const { return file().text("main", "lang", no_language); }

// The file keeps the old code. In launch 5 the count goes back to 4 here, and choose_language()
// makes it 5 again.
void Settings::drop_language() {
    language = no_language;
    store_launch_count(launch_count - 1);
}

void Settings::choose_language(std::string code) {
    // Tested before the language is overwritten; a switch from one language to another leaves the
    // count alone.
    if (!has_language()) store_launch_count(launch_count + 1);
    language = std::move(code);
    file().set("main", "lang", language);
}

void Settings::store_launch_count(int count) {
    launch_count = count;
    file().set("rate", "runCnt", count);
}

int Settings::parental_rate_prompts() const { return file().whole("rate", "parental"); }
void Settings::count_parental_rate_prompt() { file().set("rate", "parental", parental_rate_prompts() + 1); }

// A tutorial with no entry yet is due; mark_done() stores the 0 that ends this.
bool Settings::is_due(LevelTutorial tutorial) const { return file().flag("level_configs", key_of(tutorial), true); }
void Settings::mark_done(LevelTutorial tutorial) { file().set("level_configs", key_of(tutorial), 0.0); }

// Returns the stored flag and stores its opposite for the next call, so the turns carry on across
// launches.
int Settings::next_catapult_game_type() {
    const bool type = file().flag("level_configs", "catapult");
    file().set("level_configs", "catapult", !type);
    return type;
}

}  // namespace tt
