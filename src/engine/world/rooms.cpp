/*
 * Carries out room changes that were requested earlier. settle takes the pending request, leaves
 * the current room and enters the next, and goes round again if a handler asked for another on the
 * way. Leaving either puts the instances and the map aside under the room's number or discards
 * them; entering either wakes what was put aside or builds the room from its plan.
 */
#include "engine/world/rooms.h"

#include <fmt/core.h>

#include "engine/game.h"
#include "engine/world/tile_map_drawing.h"

namespace tt {
namespace {

// A room may pass straight on to another; a loop of such rooms must not hang the frame.
constexpr int most_changes_at_once = 8;

}  // namespace

const RoomPlan* Rooms::plan(int room) const {
    const auto found = plans_.find(room);
    return found == plans_.end() ? nullptr : &found->second;
}

Vec2 Rooms::size() const {
    const RoomPlan* current = plan(current_);
    return current != nullptr ? current->size : RoomPlan{}.size;
}

void Rooms::settle() {
    for (int change = 0; requested_ && change < most_changes_at_once; ++change) {
        // Cleared before the change runs, so that a go_to made by a handler on the way counts as a
        // new request. One still pending after the last pass waits for the next call.
        const int room = *std::exchange(requested_, std::nullopt);
        if (plan(room) == nullptr) {
            game_.log.fault(fmt::format("there is no room {}", room));
            return;
        }
        leave();
        enter(room);
    }
}

void Rooms::leave() {
    World& world = game_.world;
    // Runs before anything is kept or discarded, so that the handlers still find the room as it
    // was.
    game_.each<Instance>([&](Instance& each) { world.run(each, Event::room_end, [&] { each.on_room_end(); }); });
    if (keep) {
        if (map_) kept_maps_[current_] = map_;
        return world.keep_for(current_);
    }
    game_.each<Instance>([](Instance& each) {
        if (!each.persistent) each.discard();
    });
}

void Rooms::enter(int room) {
    World& world = game_.world;
    current_ = room;
    game_.report("room", plan(room)->name);
    entering(room);
    keep = world.resume(room);
    // A resumed room gets back the map with its changes. Otherwise the old room's map is dropped
    // here, so that none is left if loading fails.
    map_ = keep ? kept_maps_[room] : nullptr;
    kept_maps_.erase(room);
    if (!keep && load_map(*plan(room))) build(*plan(room));
    game_.each<Instance>([&](Instance& each) { world.run(each, Event::room_start, [&] { each.on_room_start(); }); });
}

bool Rooms::load_map(const RoomPlan& plan) {
    if (plan.map.empty()) return true;
    std::string problem = "no file";
    const std::optional<std::string> text = read_whole_file(game_.assets / plan.map);
    std::optional<TileMap> map = text ? read_tile_map(*text, problem) : std::nullopt;
    if (!map) {
        game_.log.warning(fmt::format("the map {} of {} cannot be read: {}", plan.map, plan.name, problem));
        map_unreadable(current_);
        return false;
    }
    map_ = std::make_shared<TileMap>(std::move(*map));
    return true;
}

// An exception skips the remaining steps, but what was already made stays and enter goes on to the
// room start events.
void Rooms::build(const RoomPlan& plan) {
    try {
        if (plan.layout) plan.layout(game_);
        if (map_) lay_out_tile_map(game_, map_);
        if (plan.creation_code) plan.creation_code(game_);
    } catch (const std::exception& error) {
        game_.log.fault(fmt::format("{} threw: {}", plan.name, error.what()));
    }
}

}  // namespace tt
