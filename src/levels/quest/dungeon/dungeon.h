#pragma once

#include "levels/quest/common/quest_control.h"
#include "scene/room_script.h"

namespace tt {

// The dark labyrinth behind a route's locked cave. The guide arrow leads to its way out, and the way out leads back
// to the route, where the nut chest waits.
class DungeonControl : public QuestControl {
    OBJECT_TYPE(DungeonControl, QuestControl, "rogalik_dungeon_control");

public:
    void on_create() override;
    // The way out is covered: back to the route that led here.
    void back_to_route();

protected:
    void start_sound() override;
    void set_up() override;
    void give_joystick_hint() override;
};

// Reached when her feet are inside its box; it stays, unseen but by developers.
class DungeonExit : public Trigger {
    OBJECT_TYPE(DungeonExit, Trigger, "rogalik_dungeon_exit");

public:
    DungeonExit() : Trigger({.stays = true}) {}
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    bool squirrel_has_come() const override;
    void on_reached() override;
};

RoomScript quest_dungeon_1_room();
RoomScript quest_dungeon_2_room();

}  // namespace tt
