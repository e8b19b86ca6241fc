#pragma once

#include <functional>
#include <string>

#include "core/rooms.h"
#include "core/view/fitted_view.h"
#include "engine/game.h"

namespace tt {

// What a scene hands to the room table. The view is fitted before either function runs.
struct RoomScript {
    std::function<void(Game&)> layout;         // creates the instances that the room holds from its start
    std::function<void(Game&)> creation_code;  // runs after them
    Vec2 size{ref_width, ref_height};
    std::string map;  // the baked tile map's asset path, for a room laid out on one
};

// Names every room. Until it gets a script, entering one is a fault that leads back to the menu.
void name_all_rooms(Game& game);
void define_room(Game& game, Room room, RoomScript script);
bool is_built(Game& game, Room room);

struct RoomWidgets {
    bool nut_counter = false;
    bool home_button = true;
};

// The nuts indicator belongs to a higher layer; the app says how to make one.
struct RoomWidgetMakers {
    Signal<Vec2, double> make_nuts_indicator;
};

// Where controllers stand: out of sight.
constexpr Vec2 off_screen{-100, -100};

void set_up_game_room(Game& game, const RoomWidgets& widgets = {});

// The usual creation code: the corner widgets, then the level's controller, made from `arguments`.
template <class Controller, class... Arguments>
Ref<Controller> set_up_game_room(Game& game, const RoomWidgets& widgets = {}, const Arguments&... arguments) {
    set_up_game_room(game, widgets);
    return game.create<Controller>(off_screen, 0, arguments...);
}

// The script of a room that needs nothing more: its controller, made anew from copies of `arguments` at each entry.
template <class Controller, class... Arguments>
RoomScript controlled_by(RoomWidgets widgets = {}, Arguments... arguments) {
    return {.creation_code = [widgets, arguments...](Game& game) {
        set_up_game_room<Controller>(game, widgets, arguments...);
    }};
}

// The same, for a controller that serves several rooms under the given name of each.
template <class Controller, class... Arguments>
RoomScript controlled_by(const TypeName<Controller>& name, RoomWidgets widgets = {}, Arguments... arguments) {
    return {.creation_code = [&name, widgets, arguments...](Game& game) {
        set_up_game_room(game, widgets);
        game.create(name, off_screen, 0, arguments...);
    }};
}

}  // namespace tt
