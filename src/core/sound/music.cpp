/*
 * Keeps one background track in step with the kind of room and with the squirrel's speech. A
 * room's start chooses the track, and updates replace a game tune that has ended and adjust the
 * gain. The actor is persistent, so its sound handle lives on from room to room.
 */
#include "core/sound/music.h"

#include "core/settings.h"

namespace tt {
namespace {

constexpr double menu_gain = 0.27;
constexpr double game_gain = 0.25;
constexpr double lowered_gain = 0.08;
constexpr double lowering_time = 10;  // milliseconds
constexpr double raising_time = 300;
constexpr int music_priority = 3;

bool is_menu_room(Room room) { return room == Room::menu || room == Room::daily_reward; }

// The numbers' stages, and the pop-it between them.
bool is_game_room(Room room) { return is_numbers_stage(room) || room == Room::popit; }

}  // namespace

Music::Music() {
    persistent = true;
    visible = false;
}

void Music::pause() { audio().pause(sound); }

void Music::resume() {
    if (audio().is_playing(sound)) {
        audio().resume(sound);
    } else {
        // In a game room this may start nothing; on_update() then does, as it starts a tune there
        // whenever none is playing.
        choose_track();
    }
}

void Music::on_room_end() {
    if (is_menu_room(room())) return;
    for (const Sound each : {Sound::card_chosen_intro, Sound::card_chosen_outro, Sound::menu_tune}) stop_sound(each);
}

void Music::on_update() {
    if (state<Settings>().music && !audio().is_playing(sound) && is_game_room(room())) start_game_track();

    const int voices = count<Voice>();
    // Acting only on a change keeps the fade from being restarted in every update. From 0 voices
    // to 1 the gain drops to 0.08 within 10 ms; back at 0 it rises over 300 ms.
    if (voices == std::exchange(voices_before_, voices)) return;
    audio().set_gain(sound, voices > 0 ? lowered_gain : usual_gain(), voices > 0 ? lowering_time : raising_time);
}

void Music::choose_track() {
    if (!state<Settings>().music) return;
    if (is_menu_room(room())) {
        if (!effect_is_playing(Sound::menu_tune)) start(Sound::menu_tune);
    } else if (is_game_room(room())) {
        // Moving between two game rooms lets the tune play on.
        if (!follows_game_room_) start_game_track();
    } else {
        audio().stop(sound);
    }
    follows_game_room_ = is_game_room(room());
}

// The old track is stopped before its handle is overwritten. Only the menu tune loops: a game tune
// runs out, and on_update() draws another.
void Music::start(Sound track) {
    audio().stop(sound);
    sound = play_sound(
        track,
        {.loop = track == Sound::menu_tune, .gain = usual_gain(), .priority = music_priority, .use_session = false});
}

void Music::start_game_track() { start(random().pick({Sound::game_tune_1, Sound::game_tune_2, Sound::game_tune_3})); }

double Music::usual_gain() const { return is_menu_room(room()) ? menu_gain : game_gain; }

}  // namespace tt
