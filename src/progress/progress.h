#pragma once

#include <optional>
#include <vector>

#include "engine/storage/save_map.h"
#include "progress/tracks.h"

namespace tt {

// Where the child stands in the two tracks, and what comes next. Making it loads the save and brings it up to date.
class Progress {
public:
    explicit Progress(Game& game);

    // "game.dat". It also holds the small flags of the hub, the garage and the quest, whose owners `store` them.
    SaveMap game_file;

    const std::vector<Room>& levels(Track track) const;
    // Indices into `levels`: the furthest open level, and the one entered last.
    int progress(Track track) const;
    int last_level(Track track) const;
    bool is_open(Room room) const;

    // Opens a level and returns its index. A room in no track changes nothing and gives 0.
    int open_level(Room room, bool set_last = true);
    // The same for the level after the current room.
    void set_next_room_progress(bool set_last = true);

    int index_in_track(Room room) const;
    Room level_at(Track track, int index) const;
    Room level_at(Track track) const { return level_at(track, progress(track)); }

    // The menu's cards: the numbers track, the counting track, and last the number picker.
    std::vector<Room> menu_cards() const;
    // The card that the menu opens on.
    Room opening_card();

    // Both give the menu when the levels have run out.
    Room last_entered_level() const;
    Room level_after(Room after = Room::none) const;
    // The furthest open level of the track (by default the first unfinished one), or any of a finished track.
    Room next_or_random_level(std::optional<Track> track = std::nullopt) const;

    // Moves the saved positions along if levels were added or removed since the last launch.
    void check_for_changed_levels();

private:
    void load();
    void list_levels();
    void migrate_counting_progress();

    int size(Track track) const { return static_cast<int>(levels(track).size()); }
    bool is_finished(Track track) const { return progress(track) >= size(track) - 1; }
    std::vector<Room> play_order() const;
    int last_position() const;
    Room room_at(int position) const;

    Game& game_;
    std::optional<Track>& menu_switch_;  // the journey's
    std::vector<Room> numbers_levels_;
    std::vector<Room> counts_levels_;
};

// Enters the level after `after`, by default after the one entered last.
void go_to_next_level(Game& game, Room after = Room::none);

}  // namespace tt
