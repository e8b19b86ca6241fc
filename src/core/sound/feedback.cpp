/*
 * Answers what the player does with a vibration pattern and a sound, and speaks praise. Where
 * there are several variants, the last choice is kept in PlayedLast in the game's state and
 * excluded from the next draw.
 */
#include "core/sound/feedback.h"

#include "core/rooms.h"
#include "core/settings.h"
#include "core/sound/effects.h"
#include "core/sound/voices.h"
#include "engine/game.h"
#include "platform/platform.h"

namespace tt {
namespace {

constexpr std::string_view click_pattern = "0,32,18,32,20";
constexpr std::string_view success_pattern = "0,45,20,20";
constexpr std::string_view failure_pattern = "0,30,20,30";
constexpr int praise_lines = 9;

// -1 lies outside both draws, 0 to 2 and 1 to 9, so the first pick excludes nothing.
struct PlayedLast {
    int last_drop_success = -1;
    int last_drop_failure = -1;
    int last_praise = -1;
};

void respond(Game& game, std::string_view pattern, const SoundSource& effect) {
    game.state<Platform>().device.vibration().pattern(pattern, -1);
    play_sound(game, effect);
}

Sound another_of_three(Game& game, Sound first, int& last) {
    // `last` holds an offset, not a sound: after 1 comes 0 or 2, and 2 gives the third sound. The
    // three must therefore have consecutive numbers in Sound.
    last = game.random.between_except(0, 2, last);
    return first + last;
}

}  // namespace

void play_click(Game& game) { respond(game, click_pattern, Sound::click); }

void play_drop_success(Game& game) {
    respond(game, success_pattern,
            another_of_three(game, Sound::drop_success_1, game.state<PlayedLast>().last_drop_success));
}

void play_drop_failure(Game& game) {
    respond(game, failure_pattern,
            another_of_three(game, Sound::drop_failure_1, game.state<PlayedLast>().last_drop_failure));
}

void play_game_drop_success(Game& game) { respond(game, success_pattern, "btn_succes"); }

void play_game_drop_failure(Game& game) { respond(game, failure_pattern, "btn_fail"); }

void praise(Game& game, Callback on_end, int pause) {
    int& line = game.state<PlayedLast>().last_praise;
    line = game.random.between_except(1, praise_lines, line);
    if (game.state<Settings>().language == "ru" && line == 8) line = 9;

    // On the numbers track, whatever the squirrel was saying must not move the scene on after the praise began.
    if (game.state<Journey>().menu_switch == Track::numbers) game.destroy_all<Voice>();
    // `line` refers to the stored choice, so what is remembered is the line spoken, after any
    // replacement.
    play_voice(game, "gc_inspiration_" + std::to_string(line), std::move(on_end), {.pause = pause});
}

}  // namespace tt
