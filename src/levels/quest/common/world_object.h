#pragma once

#include <vector>

#include "core/sound/effects.h"
#include "core/touch/touch.h"
#include "engine/world/tile_map.h"

namespace tt {

// The quest's world is laid out in cells of this size.
constexpr double quest_cell_size = 128;
inline Cell cell_of(Vec2 point) {
    return {static_cast<int>(point.x) / static_cast<int>(quest_cell_size),
            static_cast<int>(point.y) / static_cast<int>(quest_cell_size)};
}
inline Vec2 centre_of(Cell cell) { return Vec2(cell.column + 0.5, cell.row + 0.5) * quest_cell_size; }

// Where the camera looks: its centre, or the view's when there is no camera.
Vec2 camera_centre(Game& game);

// Everything that stands in the quest's world. It hides while the camera is far off, so that a large world costs
// little, and can take its depth from its height so that what stands lower lies in front.
class WorldObject : public Touchable {
    OBJECT_TYPE(WorldObject, Touchable, "rogalik_object");

    WorldObject() { touch_enabled = false; }
    void on_create() override;

    // 100 at the top of the room, 0 at its bottom.
    void take_depth_from_height();
    void start_visibility_test(double offset = 0);
    void update_visibility();
    // A sound now and then while the camera is near; `first_test` frames from now.
    void start_periodic_sound(const SoundSource& sound, double first_test);

    int ind = 0;  // spreads the objects' timers over different frames
    double visible_distance = 700;

private:
    void play_periodic_sound();

    std::optional<SoundSource> periodic_sound_;
    bool played_once_ = false;
    Timer visibility_timer_{this, [this] {
                                update_visibility();
                                visibility_timer_.start(visibility_period);
                            }};
    Timer sound_timer_{this, &WorldObject::play_periodic_sound};

    static constexpr double visibility_period = 10;
};

// How a trigger is reached and what becomes of it.
struct TriggerRules {
    double distance = 150;     // from her origin to its own
    bool stays = false;        // after it has been reached; otherwise it goes
    bool hides_arrow = false;  // reaching it switches the guide arrow off
};

// A world object that reacts once when the squirrel comes near. It is tested only while the camera is close.
class Trigger : public WorldObject {
    OBJECT_TYPE(Trigger, WorldObject, "rogalik_trigger");

    explicit Trigger(TriggerRules rules = {}) : rules_(rules) {}
    void on_create() override;
    // Starts the tests.
    virtual void arm();
    // Whether the squirrel has come to it; the switcher tests its box instead of a distance.
    virtual bool squirrel_has_come() const;
    // What it does when reached.
    virtual void on_reached() {}

    const TriggerRules& rules() const { return rules_; }
    // The camera is near enough for the tests to run.
    bool active() const { return active_; }
    bool triggered() const { return triggered_; }

protected:
    // Armed by something other than the camera's coming near, it counts as active at once.
    void wake() {
        active_ = true;
        arm();
    }
    // Runs the reaching once; the entrance and the bear add their own conditions before it.
    void test_reach();
    std::optional<Vec2> squirrel_position() const;

private:
    void test_activity();

    TriggerRules rules_;
    bool active_ = false;
    bool triggered_ = false;
    Timer activity_timer_{this, &Trigger::test_activity};

    static constexpr double check_period = 5;
};

// A trigger that writes cells of the "collision" layer when reached. The one-way zones are exactly this type; the
// bridge and the bear derive from it.
class CollisionSwitcher : public Trigger {
    OBJECT_TYPE(CollisionSwitcher, Trigger, "rogalik_collision_switcher");

    CollisionSwitcher() = default;
    // `value` is written into the cells: 1 a wall, 0 open.
    CollisionSwitcher(std::vector<Cell> cells, int value, TriggerRules rules = {})
        : Trigger(rules), cells_to_switch_(std::move(cells)), cell_value_(value) {}

    // Placed by the map, it opens the cells that the map marks for it.
    void on_placed(const PlacedThing& thing) override;
    void on_create() override;
    void on_draw(Canvas& canvas) override;
    bool squirrel_has_come() const override;
    void on_reached() override { switch_cells(); }
    std::optional<Rect> box() const override;

    // Writes the value into the cells and has the path search rebuild its graph.
    void switch_cells();

private:
    std::vector<Cell> cells_to_switch_;
    int cell_value_ = 1;
};

}  // namespace tt
