/*
 * Gives the signals and hooks of the lower layers their handlers, which reach Progress, Shop and
 * the nut counter on their behalf. The handlers keep a reference to the game and look up its
 * states when they run.
 */
#include "app/wiring.h"

#include "core/scenery/wardrobe.h"
#include "core/utilities.h"
#include "engine/game.h"
#include "hub/invitation/invitation.h"
#include "hub/nuts/indicator.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "scene/room_change.h"
#include "scene/room_script.h"
#include "shell/menu/popups.h"

namespace tt {
namespace {

void record_progress(Game& game, Room next) {
    auto& progress = game.state<Progress>();
    progress.open_level(next);
    const bool going_home = next == Room::way_to_menu;
    // The current room is still the one being left: going from the map to the menu marks the intro
    // as watched, going from the map to a level does not.
    if (going_home && one_of(current_room(game), Room::numbers_intro, Room::map, Room::freeze)) {
        progress.game_file.store("watched_intro", 1);
    }
}

void wire_records(Game& game) {
    game.state<RoomChangeSteps>().record_progress.connect([&game](Room next) { record_progress(game, next); });
    game.state<Wardrobe>().costume = [&game] { return game.state<Shop>().selected_skin(); };
}

void wire_nuts(Game& game) {
    game.state<RoomWidgetMakers>().make_nuts_indicator.connect(
        [&game](Vec2 place, double depth) { game.create<NutCounter>(place, depth); });
    game.state<ShopInvitations>().due.connect([&game] { invite_to_shops(game); });
}

}  // namespace

void wire(Game& game) {
    wire_records(game);
    wire_nuts(game);
}

}  // namespace tt
