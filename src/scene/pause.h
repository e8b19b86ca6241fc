#pragma once

#include "core/actor.h"

namespace tt {

// Leaves the current room standing, visits another, and comes back to find everything as it was. The visited room
// shares the standing room's files and loads its own with `load_sprite`.
class RoomPause : public Actor {
    OBJECT_TYPE(RoomPause, Actor, "pause");

    RoomPause() { persistent = true; }

    void go(Room visited);
    void go_back() { room_goto(game(), start_room_); }

    void on_room_start() override;

private:
    Room start_room_ = Room::none;
    Room pause_room_ = Room::none;
};

}  // namespace tt
