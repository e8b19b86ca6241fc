#pragma once

#include "core/touch/touch.h"
#include "levels/quest/common/world_object.h"

// What the quest's controllers and world objects need of the squirrel, her joystick, the inventory and the reports.
// The types that do the work derive from these and are created by their registered names.
namespace tt {

// The one walker of a quest room: the route's squirrel or the dungeon's.
class QuestSquirrel : public WorldObject {
    OBJECT_TYPE(QuestSquirrel, WorldObject);

    // Puts her there at once; it is also where she starts.
    virtual void place_at(Vec2 point) {
        position = point;
        start_position = point;
    }
};

// The joystick and its two touch areas. Locking makes each let go of its finger and refuse touches.
class JoystickPart : public Touchable {
    OBJECT_TYPE(JoystickPart, Touchable);

    virtual void lock() = 0;
    virtual void unlock() = 0;
    virtual bool is_area() const = 0;
    virtual bool held() const = 0;
    virtual bool takes_touches() const = 0;
};

// A hand on a drawn joystick at `from` that pushes it the way to the current objective and holds it there for as
// long as she takes to walk the next stretch of it. While no way leads on it pushes toward `to` and holds briefly.
// Both are view positions.
class JoystickDemonstration : public Actor {
    OBJECT_TYPE(JoystickDemonstration, Actor);

    virtual void start(Vec2 from, Vec2 to) = 0;
};

// Where a flight of an item ends.
struct FlightEnd {
    Vec2 position;
    double scale = 1;
    double angle = 0;
    double depth = 0;
};

// A thing that flies into the inventory when she comes near and is later used by an object of the world.
class QuestItem : public WorldObject {
    OBJECT_TYPE(QuestItem, WorldObject);

    // Taken and lying in its slot, not flying.
    virtual bool resting() const = 0;
    virtual int slot() const = 0;
    // Leaves its slot and flies to `end`; `arrived` runs there, and the item fades away.
    virtual void use(const FlightEnd& end, Callback arrived) = 0;
    // Cells that its landing in the inventory opens: those that the map marks for it.
    void on_placed(const PlacedThing& thing) override { opens = thing.opens; }
    std::vector<Cell> opens;
};

// A lock that a key from the inventory opens; it is tested only once a key has landed there.
class KeyLock : public Trigger {
    OBJECT_TYPE(KeyLock, Trigger);

    using Trigger::Trigger;
    void key_landed() { wake(); }
};

// Route 2's bear, to whom the honey pots report.
class HoneyEater : public CollisionSwitcher {
    OBJECT_TYPE(HoneyEater, CollisionSwitcher);

    using CollisionSwitcher::CollisionSwitcher;

    // A pot has landed in the inventory: the bear waits for the third, and meanwhile points the way to the next.
    virtual void honey_gathered() = 0;
    // A pot that he was fed has reached his mouth.
    virtual void honey_eaten() = 0;
};

// The quest's reports to analytics. One object lives across the quest's rooms.
class QuestReports : public Actor {
    OBJECT_TYPE(QuestReports, Actor);

    virtual void joystick_demonstrated() = 0;
    virtual void key_collected() = 0;
    virtual void lock_opened() = 0;
    virtual void chest_found() = 0;
    virtual void objective_hint_given(int objective) = 0;
    virtual void route_ended() = 0;
    // Route 1 only.
    virtual void first_prompt_done() {}
    virtual void lever_pulled() {}
};

}  // namespace tt
