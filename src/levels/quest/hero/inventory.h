#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "levels/quest/common/quest_cast.h"

namespace tt {

class InventoryItem;
class QuestControl;

// Five slots at the top right of the screen. It fades in with the first item and out after the last, and the filled
// slots are always the first ones.
class Inventory : public Actor {
    OBJECT_TYPE(Inventory, Actor, "rogalik_inventory");

public:
    static constexpr int max_slots = 5;
    Inventory() { depth = -99; }
    // Made at its place on the screen.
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
class InventoryItem : public QuestItem {
    OBJECT_TYPE(InventoryItem, QuestItem, "rogalik_inventory_item");

public:
    static constexpr double pick_up_distance = 150;

    void on_create() override;
    void on_update() override;

    // Taken and lying in its slot; not while it flies.
    bool picked_up() const { return picked_up_; }
    bool resting() const override { return picked_up_; }
    int slot() const override { return slot_; }

    // Takes a free slot, if there is one, and flies there; after a move one slot left, it flies on from where it is.
    void fly_to_slot();
    void move_one_slot_left();
    // Flies out of its slot to `end`, a room position; `arrived` runs there, and then it fades away.
    void use(const FlightEnd& end, Callback arrived) override;

    bool advances_objective = true;
    bool hides_arrow_on_pickup = true;

    // It has landed in the bar, also again after a move one slot left.
    Signal<> landed;
    // Its first landing has advanced the quest's objective.
    Signal<> objective_reached;

protected:
    // Its picture and the sound of its pickup.
    virtual void dress() {}
    virtual std::optional<Streamed> pickup_sound() const { return std::nullopt; }
    // The squirrel has come near; by default it simply goes to the bar.
    virtual void on_reached();
    virtual void on_landed() {}
    virtual void on_used() {}
    void take();
    Ref<QuestControl> controller() const;

private:
    static constexpr double ease_share = 0.1;  // of the whole move, each frame at the easing's peak
    static constexpr double ease_from = 0.1;
    static constexpr double ease_to = 3.12;
    static constexpr double flight_ends = 0.95;
    static constexpr double fade_step = 0.1;
    static constexpr double pick_up_check_frames = 5;

    enum class Flight { none, to_slot, to_use };

    void start_flight(Flight flight, const FlightEnd& from, const FlightEnd& to);
    void fly();
    void land();
    void arrive();
    void check_pick_up();
    bool squirrel_is_near() const;
    FlightEnd current_pose() const;
    void put(const FlightEnd& pose);

    int slot_ = -1;
    bool picked_up_ = false;
    bool sound_played_ = false;
    bool fading_ = false;
    Flight flight_ = Flight::none;
    FlightEnd start_;
    FlightEnd end_;
    FlightEnd step_;
    double distance_ = 0;
    Callback on_arrival_;
    Timer pick_up_timer_{this, &InventoryItem::check_pick_up};
};

}  // namespace tt
