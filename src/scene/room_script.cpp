/*
 * Fills the game's room table and fits the view at each room entry. name_all_rooms gives every
 * room a definition that refuses entry, and define_room later puts a real script in its place and
 * notes the room in BuiltRooms, the set that is_built reads. The order matters: naming the rooms
 * after defining them would put the refusal back over the scripts.
 */
#include "scene/room_script.h"

#include <fmt/core.h>

#include <set>

#include "scene/home_button.h"
#include "scene/pause.h"
#include "scene/room_change.h"

namespace tt {
namespace {

struct BuiltRooms {
    std::set<Room> rooms;
};

void refuse_unbuilt_room(Game& game) {
    game.log.fault(fmt::format("unbuilt room {}", room_name(current_room(game))));
    // Without this check, a menu that has no script either would be refused in turn and ask for
    // itself again.
    if (is_built(game, Room::menu)) change_room(game, Room::menu, {}, Interstitial::never);
}

void fit_view(Game& game, Room room) {
    if (room == Room::boot) {
        setup_view_start(game);
    } else if (game.exists<RoomPause>()) {
        // The room that stands waiting was laid out for the last fit, whatever has become of the window since.
        game.view = game.state<FittedView>().rect();
    } else {
        setup_view(game);
    }
}

}  // namespace

void name_all_rooms(Game& game) {
    for (int room = 0; room < room_count; ++room) {
        game.rooms.define(room, {.name = std::string(room_name(Room{room})), .creation_code = refuse_unbuilt_room});
    }
    game.rooms.entering.connect([&game](int room) { fit_view(game, Room{room}); });
    // The warning names the file; a room without its map has nothing to stand on.
    game.rooms.map_unreadable.connect([&game](int) { change_room(game, Room::menu, {}, Interstitial::never); });
}

void define_room(Game& game, Room room, RoomScript script) {
    game.state<BuiltRooms>().rooms.insert(room);
    // The script came by value, so its functions and map path can be moved into the table.
    game.rooms.define(static_cast<int>(room), {std::string(room_name(room)), script.size, std::move(script.layout),
                                               std::move(script.creation_code), std::move(script.map)});
}

bool is_built(Game& game, Room room) { return game.state<BuiltRooms>().rooms.contains(room); }

void set_up_game_room(Game& game, const RoomWidgets& widgets) {
    if (widgets.home_button) game.create<HomeButton>();
    if (widgets.nut_counter) {
        // The position is read from the fitted view, so the view has to be fitted first.
        game.state<RoomWidgetMakers>().make_nuts_indicator(game.state<FittedView>().indicator_pos(),
                                                           corner_widget_depth);
    }
}

}  // namespace tt
