/*
 * Answers where the player stands in the numbers and counting tracks, and which room follows. Each
 * track has its own list and its own saved pair of indices: the furthest open level and the last
 * one entered. For the question of what comes next, the two lists are joined into one play order,
 * in which a level is a single position. `menu_switch_` tells which track was used last and so
 * which saved index that position is taken from; it is shared with the journey, so a change here
 * is seen there too.
 */
#include "progress/progress.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/logging.h"
#include "core/utilities.h"
#include "engine/game.h"
#include "progress/track_keys.h"
#include "scene/room_change.h"

namespace tt {

using enum Track;

const std::vector<Room>& Progress::levels(Track track) const {
    return track == numbers ? numbers_levels_ : counts_levels_;
}

int Progress::progress(Track track) const { return game_file[keys_of(track).progress].whole(); }
int Progress::last_level(Track track) const { return game_file[keys_of(track).last_level].whole(); }

bool Progress::is_open(Room room) const {
    const auto track = track_of(room);
    // Progress is itself an open index: at progress 5, levels 0 to 5 are open.
    return track && index_in_track(room) <= progress(*track);
}

int Progress::open_level(Room room, bool set_last) {
    const auto track = track_of(room);
    if (!track) return 0;
    const int index = index_in_track(room);
    // Progress doesn't move back. Entering level 2 at progress 5 leaves progress at 5, while the
    // last level becomes 2.
    game_file.set(keys_of(*track).progress, std::max(index, progress(*track)));
    if (set_last) game_file.set(keys_of(*track).last_level, index);
    menu_switch_ = track;
    game_file.store("menu_switch", static_cast<int>(*track));
    return index;
}

void Progress::set_next_room_progress(bool set_last) {
    const Room room = current_room(game_);
    const Track track = track_of(room).value_or(numbers);
    // At the end of a track `level_at` clamps the index, so the last level is opened again. From a
    // room in no track this opens index 1 of the numbers.
    open_level(level_at(track, index_in_track(room) + 1), set_last);
}

int Progress::index_in_track(Room room) const {
    const auto track = track_of(room);
    return track ? index_in(levels(*track), listed_room(room)) : 0;
}

// Clamping lets callers pass a progress of -1, which gives the first level, or one equal to the
// size, which gives the last. The list must not be empty.
Room Progress::level_at(Track track, int index) const { return levels(track)[std::clamp(index, 0, size(track) - 1)]; }

std::vector<Room> Progress::play_order() const {
    // The last entry of the numbers is left out, as it is a picker and not a step on the way;
    // `menu_cards` puts it back at the very end.
    std::vector<Room> rooms(numbers_levels_.begin(), numbers_levels_.end() - 1);
    rooms.insert(rooms.end(), counts_levels_.begin(), counts_levels_.end());
    return rooms;
}

std::vector<Room> Progress::menu_cards() const {
    std::vector<Room> rooms = play_order();
    rooms.push_back(numbers_levels_.back());
    return rooms;
}

Room Progress::opening_card() {
    if (!menu_switch_) {
        // Settled once and then remembered, which is why this method isn't const. Counting is
        // chosen only when the numbers are used up and counting is not.
        menu_switch_ = progress(numbers) >= size(numbers) && progress(counting) < size(counting) ? counting : numbers;
    }
    return level_at(*menu_switch_, last_level(*menu_switch_));
}

int Progress::last_position() const {
    if (menu_switch_ != counting) return std::max(0, last_level(numbers));
    // Must match `play_order`: counting starts where the numbers end without their last entry.
    // With 30 numbers entries, counting level 3 is position 29 + 3 = 32.
    return size(numbers) - 1 + std::max(0, last_level(counting));
}

Room Progress::room_at(int position) const {
    const std::vector<Room> rooms = play_order();
    // Only the upper end is checked, so callers keep the position from going below zero.
    return position < std::ssize(rooms) ? rooms[position] : Room::menu;
}

Room Progress::last_entered_level() const { return room_at(last_position()); }

Room Progress::level_after(Room after) const {
    if (after == Room::none) return room_at(last_position() + 1);
    // A room outside the play order is treated as position 0, so the level after it is the one at
    // position 1.
    return room_at(std::max(0, index_in(play_order(), listed_room(after))) + 1);
}

Room Progress::next_or_random_level(std::optional<Track> track) const {
    if (!track && !is_finished(numbers)) track = numbers;
    if (!track && !is_finished(counting)) track = counting;
    if (!track) track = game_.random.coin() ? numbers : counting;
    // A finished track offers neither its opening cartoon nor its last entry.
    const int index = is_finished(*track) ? game_.random.between(1, size(*track) - 2) : progress(*track);
    logging(game_, LogLevel::debug, fmt::format("next or random room: {} {}", keys_of(*track).progress, index));
    return level_at(*track, index);
}

void go_to_next_level(Game& game, Room after) {
    const Room next = game.state<Progress>().level_after(after);
    change_room(game, next, set_of(next));
}

}  // namespace tt
