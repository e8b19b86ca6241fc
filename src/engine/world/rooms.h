#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/world/tile_map.h"

namespace tt {

class Game;

struct RoomPlan {
    std::string name;
    Vec2 size{1024, 512};
    std::function<void(Game&)> layout;         // creates the placed instances
    std::function<void(Game&)> creation_code;  // runs after them
    // The baked tile map, if the room has one. It is read afresh at every entry, so that its changes last until the
    // room is left; the instances it places are made after the layout's.
    std::string map;
};

// The rooms by number, and the plain change from one to the next.
class Rooms {
public:
    static constexpr int none = -4;

    explicit Rooms(Game& game) : game_(game) {}

    void define(int room, RoomPlan plan) { plans_[room] = std::move(plan); }
    const RoomPlan* plan(int room) const;

    int current() const { return current_; }
    Vec2 size() const;

    // Takes effect when the running event has ended; the last request wins.
    void go_to(int room) { requested_ = room; }
    void restart() { go_to(current_); }
    bool changing() const { return requested_.has_value(); }

    // Makes the change that was asked for, if any. The frame loop calls it between events.
    void settle();

    // While set, leaving the current room keeps its instances for the next visit. A resumed room has it set still.
    bool keep = false;

    // A room is being entered, before any of its instances is made or woken.
    Signal<int> entering;
    // The room's map could not be read, so nothing of the room was made.
    Signal<int> map_unreadable;

    // The current room's, if it has one.
    TileMap* map() const { return map_.get(); }

private:
    void leave();
    void enter(int room);
    bool load_map(const RoomPlan& plan);
    void build(const RoomPlan& plan);

    Game& game_;
    std::map<int, RoomPlan> plans_;
    int current_ = none;
    std::optional<int> requested_;
    std::shared_ptr<TileMap> map_;
    std::map<int, std::shared_ptr<TileMap>> kept_maps_;
};

}  // namespace tt
