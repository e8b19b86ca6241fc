#pragma once

#include <optional>
#include <string_view>

#include "core/rooms.h"
#include "engine/base/signal.h"
#include "engine/graphics/sprite.h"

namespace tt {

// The steps of a room change that belong to higher layers. Each is told the room being entered.
struct RoomChangeSteps {
    Signal<Room> record_progress;     // before the old room ends
    Signal<Room> offer_interstitial;  // after the new room's files are loaded
};

enum class Interstitial { may_show, never };

// The one way from room to room. Within the call the old room's instances end, the caller among them, and the new
// room's files are loaded; the new room starts when the running event is over. `set` becomes `game_set`.
void change_room(Game& game, Room room, std::optional<int> set = {}, Interstitial ad = Interstitial::may_show);
void go_to_game_room(Game& game, Room room);

// Behind a fading still, but with none of the bookkeeping: the old room's files stay loaded.
void go_to_room_directly(Game& game, Room room);

// How every level ends.
void end_level(Game& game);

// Keeps a blurred screenshot as `sprite_from_screen`. Gives nothing, and keeps the old one, before the first frame.
SpriteRef blurred_screenshot(Game& game);

// `key` names a room or a theme in the asset table.
void load_resources(Game& game, std::string_view key);
// Frees the slots that the list of `key` fills, so that another list may fill them anew.
void release_resources(Game& game, std::string_view key);
void unload_resources(Game& game, bool destroy_instances = true);

}  // namespace tt
