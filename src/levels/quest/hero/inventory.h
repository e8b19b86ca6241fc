#pragma once

#include <array>
#include <vector>

#include "core/actor.h"
#include "engine/base/signal.h"

namespace tt {

class InventoryItem;

// Five slots at the top right of the screen. It fades in with the first item and out after the last, and the filled
// slots are always the first ones.
class Inventory : public Actor {
    OBJECT_TYPE(Inventory, Actor, "rogalik_inventory");

public:
    static constexpr int max_slots = 5;
    static constexpr Vec2 place{810, 28};  // a view position, below the view's top

    Inventory() { depth = -99; }
    void on_create() override;
    void on_update() override;

    // The first free slot for the item, or -1 when the bar is full.
    int take_slot(InventoryItem& item);
    // The item goes; those after it move one slot to the left.
    void leave(const InventoryItem& item);

    Vec2 slot_centre(int slot) const;  // a view position
    Vec2 slot_size() const;
    int occupied_slots() const { return occupied_; }
    Ref<InventoryItem> item_in(int slot) const { return items_[static_cast<size_t>(slot)]; }

private:
    static constexpr double slot_margin = 10;
    static constexpr double fade_step = 0.1;

    std::array<Ref<InventoryItem>, max_slots> items_;
    int occupied_ = 0;
};

// What the squirrel collects by walking near: it flies, eased, into the next free slot, and out of it to where it is
// used. The key and the honey pot are its kinds.
class InventoryItem : public Actor {
    OBJECT_TYPE(InventoryItem, Actor, "rogalik_inventory_item");

public:
    // Where a flight ends: a view position for the flight to the slot, a room position for a use.
    struct Pose {
        Vec2 at;
        double scale = 1;
        double angle = 0;
        double depth = 0;
    };

    static constexpr double pick_up_distance = 150;

    void on_create() override;
    void on_update() override;

    bool picked_up() const { return picked_up_; }
    int slot() const { return slot_; }

    // Takes a free slot, if there is one, and flies there; after a move one slot left, it flies on from where it is.
    void fly_to_slot();
    void move_one_slot_left();
    // Flies out of its slot to `target`; `on_arrival` runs there, and then it fades away unless told to stay.
    void use(const Pose& target, Callback on_arrival = {});

    // Cells of "collision" that its landing writes, and the value: 0 opens them, 1 walls them.
    std::vector<std::pair<int, int>> cells_to_change;
    int cells_become = 0;
    bool advances_objective = true;
    bool hides_arrow_on_pickup = true;
    bool fades_after_use = true;

    // Told when it has first landed in the bar.
    Signal<> objective_reached;
    // Told when the path search should see the changed cells.
    Signal<> cells_changed;
    Signal<> arrow_off;

protected:
    // Its picture and the sound of its pickup.
    virtual void dress() {}
    virtual std::string pickup_sound() const { return ""; }
    // The squirrel has come near; by default it simply goes to the bar.
    virtual void on_reached();
    virtual void on_landed() {}
    virtual void on_used() {}
    bool squirrel_is_near() const;
    void take();

private:
    static constexpr double ease_share = 0.1;  // of the whole move, each frame at the easing's peak
    static constexpr double ease_from = 0.1;
    static constexpr double ease_to = 3.12;
    static constexpr double flight_ends = 0.95;
    static constexpr double fade_step = 0.1;
    static constexpr double pick_up_check_frames = 5;
    static constexpr double visible_distance = 700;
    static constexpr double visibility_frames = 10;

    enum class Flight { none, to_slot, to_use };

    void start_flight(Flight flight, const Pose& from, const Pose& to);
    void fly();
    void land();
    void arrive();
    void check_pick_up();
    void check_visibility();
    Pose current_pose() const;
    void put(const Pose& pose);

    int slot_ = -1;
    bool picked_up_ = false;
    bool sound_played_ = false;
    bool fading_ = false;
    Flight flight_ = Flight::none;
    Pose start_;
    Pose end_;
    Pose step_;
    double distance_ = 0;
    Callback on_arrival_;
    Timer pick_up_timer_{this, &InventoryItem::check_pick_up};
    Timer visibility_timer_{this, &InventoryItem::check_visibility};
};

}  // namespace tt
