#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/actor.h"
#include "levels/quest/common/quest_cast.h"

namespace tt {

class Navigator;

// One step of a route: the cell that the guide arrow leads to, and the place and voice of its hint.
struct Objective {
    Cell target;
    std::optional<Vec2> hint_point;  // none: no hint is shown, though it is still counted
    std::string voice;               // empty: none
};

// The controller of the quest's rooms. It builds the world, holds the chain of objectives and points the path search
// at the current one, runs the first play's lessons and the hints, locks the child's input for the short scenes
// that show something, and finishes the level. The dungeon's controller derives from it.
class QuestControl : public Actor {
    OBJECT_TYPE(QuestControl, Actor, "rogalik_control");

    void on_create() override;
    void on_update() override;
    void on_room_end() override { end_sound_session(); }
    void on_key(std::string_view key) override;

    // The child's input lets go and refuses touches; the hints and the guide arrow go.
    virtual void lock_input();
    virtual void unlock_input();
    // `caller` names who asked, for the log.
    virtual void guide_arrow_off(std::string_view caller);
    virtual void speak_objective();
    virtual void arm_joystick_hint();
    virtual void arm_objective_hint();
    // Stays on the last objective.
    virtual void next_objective();
    virtual void finish();
    // The objective hint, at once.
    void hint_objective_now() { objective_hint_timer_.start(1); }
    void cancel_objective_hint() { objective_hint_timer_.cancel(); }
    // The chest has been opened: no hint comes again, and the input waits for the end.
    void chest_found();

    const Objective* current_objective() const;
    // -1 before the first.
    int objective_index() const { return objective_index_; }
    const std::vector<Objective>& objectives() const { return objectives_; }
    // The first play of the quest, which teaches.
    bool in_tutorial() const { return tutorial_; }

protected:
    // The chain to walk, from `current` on; -1 waits for the first `next_objective`.
    void set_objectives(std::vector<Objective> chain, int current = -1);
    void hint_objective_in(double frames) { objective_hint_timer_.start(frames); }

    // What the dungeon does differently.
    virtual void start_sound();
    virtual void set_up();
    virtual void give_joystick_hint();
    virtual void update_developer_aids();

    // The joystick, its areas, the path search and the inventory, as every quest room has them.
    void create_input();
    Ref<Navigator> create_navigator();
    void create_camera(Vec2 at, const Rect& borders);
    // A named point of the room's map; a missing one is logged.
    Vec2 spot(std::string_view name) const;
    // One that a room's map may leave out.
    std::optional<Vec2> optional_spot(std::string_view name) const;
    // Puts her and the camera there at once, so that the camera does not glide.
    void place_squirrel(Vec2 at);
    // The hand that shows how a finger walks her; `reach` is the hand's move, in view units.
    void show_joystick_demonstration(double reach);
    bool joystick_is_free() const;
    bool demonstration_is_showing() const;
    Ref<QuestReports> reports() const;
    // An instance of a type that another part of the quest defines, made by its registered name.
    template <class Base>
    Ref<Base> create_named(std::string_view name, Vec2 at, double at_depth) const;
    Ref<Actor> create_named_actor(std::string_view name, Vec2 at, double at_depth) const;

    int previous_inspiration = 0;
    int inspirations = 4;
    bool tutorial_ = false;

private:
    void on_idle() override { give_joystick_hint(); }
    void give_objective_hint();
    void set_up_route_1();
    void set_up_route_2();
    void set_up_return();
    // An objective about a thing on the map: the arrow leads to its cell moved by `step`, and the hand points at it
    // moved by `hint_offset`.
    Objective objective_at(const Instance* thing, Cell step, std::optional<Vec2> hint_offset, std::string voice) const;
    // Open for the path search whatever stands there, for the rest of the room.
    void open_for_search(const std::vector<Cell>& cells);
    // The map's one-way zones, each beside cells that become walls once she has walked into it.
    const std::vector<OneWayZone>& zones() const;
    void create_zones();
    void start_tutorial();
    void teach_walking();
    void count_joystick_use();

    std::vector<Objective> objectives_;
    int objective_index_ = -1;
    bool chest_opened_ = false;
    Timer objective_hint_timer_{this, &QuestControl::give_objective_hint};
    bool first_prompt_pending_ = false;
    int joystick_use_frames_ = 0;
    bool developer_aids_shown_ = false;
};

template <class Base>
Ref<Base> QuestControl::create_named(std::string_view name, Vec2 at, double at_depth) const {
    return Ref<Base>(dynamic_cast<Base*>(create_named_actor(name, at, at_depth).get()));
}

}  // namespace tt
