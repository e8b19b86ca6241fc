#pragma once

#include <string>
#include <string_view>

namespace tt {

class Game;
class IniFile;

// Levels that show how they are played, once.
enum class LevelTutorial { merge_kitchen, scales, crane };

// What "settings.ini" remembers apart from progress. Making it counts the launch.
// The methods store a change at once; assigning to a member changes this run only.
class Settings {
public:
    static constexpr std::string_view no_language = "XX";

    explicit Settings(Game& game);

    bool sound = true;
    bool music = true;
    bool vibration = true;
    std::string language;  // the language's code
    bool rated = false;    // the rate-us dialog has been answered
    int launch_count = 0;  // 1 in the first launch

    void set_sound(bool on);
    void set_music(bool on);
    void set_vibration(bool on);
    void set_rated();

    bool has_language() const { return language != no_language; }
    // The last choice, even if its pack has since gone and `language` was dropped.
    std::string saved_language() const;
    // A launch that must ask for the language counts only once one is chosen.
    void drop_language();
    void choose_language(std::string code);

    int parental_rate_prompts() const;
    void count_parental_rate_prompt();

    bool is_due(LevelTutorial tutorial) const;
    void mark_done(LevelTutorial tutorial);
    // 0 and 1 in turn.
    int next_catapult_game_type();

    IniFile file() const;

private:
    void load();
    void store_launch_count(int count);

    Game& game_;
};

}  // namespace tt
