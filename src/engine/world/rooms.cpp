#include "engine/world/rooms.h"

#include <fmt/core.h>

#include "engine/game.h"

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
    game_.each<Instance>([&](Instance& each) { world.run(each, Event::room_end, [&] { each.on_room_end(); }); });
    if (keep) return world.keep_for(current_);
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
    if (!keep) build(*plan(room));
    game_.each<Instance>([&](Instance& each) { world.run(each, Event::room_start, [&] { each.on_room_start(); }); });
}

void Rooms::build(const RoomPlan& plan) {
    try {
        if (plan.layout) plan.layout(game_);
        if (plan.creation_code) plan.creation_code(game_);
    } catch (const std::exception& error) {
        game_.log.fault(fmt::format("{} threw: {}", plan.name, error.what()));
    }
}

}  // namespace tt
