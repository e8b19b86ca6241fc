/*
 * Translates between room numbers, names and the game's own room index, with the names generated
 * from the table in rooms.inc.
 */
#include "core/rooms.h"

#include "engine/game.h"

namespace tt {

// As a switch, so that a number used twice does not compile.
std::string_view room_name(Room room) {
    switch (room) {
#define ROOM(role, number, given_name) \
    case Room::role:                   \
        return given_name;
#include "core/rooms.inc"
#undef ROOM
        case Room::none: break;
    }
    // Numbers that the table skips end here too, as does `none`.
    return {};
}

std::optional<Room> find_room(std::string_view name) {
    // The count is taken from Room::test, so a room with a higher number would not be found.
    for (int number = 0; number < room_count; ++number) {
        if (room_name(Room{number}) == name) return Room{number};
    }
    return std::nullopt;
}

Room current_room(const Game& game) { return static_cast<Room>(game.rooms.current()); }

bool is_numbers_stage(Room room) { return room >= Room::rescue_0 && room <= Room::polish; }

void room_goto(Game& game, Room room) { game.rooms.go_to(static_cast<int>(room)); }

}  // namespace tt
