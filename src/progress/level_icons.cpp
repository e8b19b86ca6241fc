/*
 * Finds a room's menu icon by name, preferring a skeleton's ".json" over a ".png"; rooms that are
 * variants of one level share the icon of their owner.
 */
#include "progress/level_icons.h"

#include "core/utilities.h"
#include "engine/game.h"
#include "progress/tracks.h"

namespace tt {

namespace {

Room icon_owner(Room room) {
    if (is_platformer_track(room)) return Room::ride;
    if (one_of(room, Room::quest_route_1, Room::quest_route_2)) return Room::quest;
    return listed_room(room);
}

}  // namespace

SpriteRef level_icon(Game& game, Room room) {
    const std::string name(room_name(icon_owner(room)));
    const std::string stem = "sd/menu_assets/level_icons/" + name;
    // With an error code, a failed lookup counts as "no skeleton" and falls back to the picture
    // instead of throwing.
    std::error_code ignored;
    const bool animated = std::filesystem::exists(game.assets / (stem + ".json"), ignored);
    return game.state<Sprites>().load_sprite("spr_icon_" + name, stem + (animated ? ".json" : ".png"));
}

}  // namespace tt
