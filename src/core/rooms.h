#pragma once

#include <optional>
#include <string_view>

namespace tt {

class Game;

enum class Room {
    none = -4,
#define ROOM(role, number, given_name) role = number,
#include "core/rooms.inc"
#undef ROOM
};

constexpr int room_count = static_cast<int>(Room::test) + 1;

// Empty for a number that is no room.
std::string_view room_name(Room room);
std::optional<Room> find_room(std::string_view name);

Room current_room(const Game& game);

// The stages of the numbers' chain: the rescues, the arrivals and the four chores; the lake of number 4
// is not one. They stand together in the table.
bool is_numbers_stage(Room room);

// The plain change: no fade, no loading, no record of progress. Scenes leave through `change_room` instead.
void room_goto(Game& game, Room room);

enum class Track { numbers = 0, counting = 1 };

// The child's way from room to room.
struct Journey {
    Room next_room = Room::none;       // being entered, or entered last
    Room previous_room = Room::none;   // left last, the transition to the menu not counting
    int game_set = -1;                 // the number that a chain of scenes carries along; -1 before the first
    std::optional<Track> menu_switch;  // played last, or chosen on the menu; none before the first level
    bool ending_room = false;          // the old room's instances are being ended

    bool leaving_for_menu() const { return next_room == Room::menu || next_room == Room::way_to_menu; }
};

}  // namespace tt
