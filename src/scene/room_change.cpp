/*
 * Moves the game from room to room and swaps the loaded files on the way. A full change records
 * progress, ends the old room's instances, releases the sprites, loads the new room's list and
 * then goes there, with or without a fading still. `Journey` holds the shared state: the rooms
 * left and entered, the set, and a flag that is up during teardown. The set must be stored before
 * loading, because it can fill in file names.
 */
#include "scene/room_change.h"

#include <fmt/core.h>

#include <filesystem>
#include <vector>

#include "core/overlays/ending_leaf.h"
#include "core/overlays/fades.h"
#include "core/scenery/wardrobe.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "scene/asset_table.h"
#include "scene/room_script.h"

namespace tt {
namespace {

void stop_vibration(Game& game) { game.state<Platform>().device.vibration().stop(); }

void log_loaded_count(Game& game) {
    game.log.trace(fmt::format("LOADED RES QUANTITY{}", game.state<Sprites>().loaded()));
}

// Persistent instances live on. The others get their room_end event first, so that its handler
// still runs on an instance that has not been destroyed.
void end_instances(Game& game) {
    game.each<Instance>([&](Instance& instance) {
        if (instance.persistent) return;
        game.world.run(instance, Event::room_end, [&] { instance.on_room_end(); });
        instance.destroy();
    });
}

}  // namespace

void change_room(Game& game, Room room, std::optional<int> set, Interstitial ad) {
    const auto& steps = game.state<RoomChangeSteps>();
    auto& journey = game.state<Journey>();
    const Room left = current_room(game);
    // A callback run by the old room's teardown must not send the child somewhere else.
    if (journey.ending_room) return;

    stop_vibration(game);
    log_debug(game, fmt::format("room name: {}", room_name(room)));
    steps.record_progress(room);
    // The transition room is passed over: on the way from the dance through way_to_menu to the
    // menu, `previous_room` stays the dance.
    if (left != Room::way_to_menu) journey.previous_room = left;
    journey.next_room = room;

    journey.ending_room = true;
    unload_resources(game);
    journey.ending_room = false;

    // Without a set the old one is kept. 0 is a real set and replaces it.
    journey.game_set = set.value_or(journey.game_set);
    if (is_built(game, room)) load_resources(game, room_name(room));
    if (ad == Interstitial::may_show) steps.offer_interstitial(room);

    // The leaves hide the change already, and the start room has only the logo to fade from.
    if (game.exists<LeafTransition>() || left == Room::boot) {
        room_goto(game, room);
    } else {
        go_to_room_directly(game, room);
    }
}

void go_to_game_room(Game& game, Room room) { change_room(game, room); }

void go_to_room_directly(Game& game, Room room) {
    game.log.trace("ROOM GOTO F START");
    game.state<Journey>().next_room = room;
    game.create<SnapshotFade>(screen_centre, {}, SnapshotFade::Still::at_next_room);
    room_goto(game, room);
    game.log.trace("ROOM GOTO F END");
    stop_vibration(game);
}

void end_level(Game& game) {
    blurred_screenshot(game);
    change_room(game, Room::end_of_level);
}

SpriteRef blurred_screenshot(Game& game) {
    const OwnedSprite blurred = game.graphics.blurred_snapshot();
    if (blurred) game.state<Sprites>().sprite_from_screen = blurred;
    return blurred;
}

void load_resources(Game& game, std::string_view key) {
    game.log.trace("load_resources start");
    const Settings& settings = game.state<Settings>();
    const AssetContext context{game.state<Journey>().game_set, settings.has_language() ? settings.language : "en",
                               game.state<Wardrobe>().costume()};
    const auto requests = game.state<AssetTable>().add_loaded_resources(key, context);
    std::vector<std::filesystem::path> files;
    for (const resource_request& request : requests) files.push_back(game.assets / request.path);
    // Has to come before the loop below: it is given all the paths at once, ahead of the sprites
    // being loaded one by one.
    game.graphics.read_skeletons_ahead(files);
    for (const resource_request& request : requests) {
        game.state<Sprites>().load_sprite(request.slot, request.path, request.frames);
    }
    log_loaded_count(game);
}

void release_resources(Game& game, std::string_view key) {
    // The default context will do as long as slot names, unlike paths, do not depend on the set,
    // language or costume.
    for (const resource_request& request : game.state<AssetTable>().add_loaded_resources(key, {})) {
        game.state<Sprites>().release(request.slot);
    }
}

void unload_resources(Game& game, bool destroy_instances) {
    // Instances go first, while the sprites that their room_end handlers may use are still loaded.
    if (destroy_instances) end_instances(game);
    game.world.discard_kept();  // a room left standing cannot go on without its files
    log_loaded_count(game);
    game.state<Sprites>().release_all();
}

}  // namespace tt
