/*
 * Keeps picked-up things in a bar on the screen and flies them in and out of it. An item tests by
 * timer whether the squirrel is near, asks the bar for a slot and flies there in screen
 * coordinates. Using it frees the slot and sends it off in room coordinates, after which it fades
 * and is destroyed. The bar holds its items without gaps, so a freed slot makes the later ones fly
 * one place left; an item's own slot number and the bar's list must change together.
 */
#include "levels/quest/hero/inventory.h"

#include <cmath>

#include "levels/quest/common/collision_grid.h"
#include "levels/quest/common/navigator.h"
#include "levels/quest/common/quest_control.h"
#include "levels/quest/hero/screen.h"

namespace tt {
namespace {

constexpr Vec2 size_without_picture{100, 100};

// The remainder lies between -180 and 180 degrees: from 350 to 0 the turn is 10, not -350.
double shortest_turn(double from, double to) { return std::remainder(to - from, 360.); }

}  // namespace

void Inventory::on_create() {
    set_sprite(load_sprite("spr_rogalik_inventory", "sd/rm_rogalik_assets/inventory.png"));
    start_position = position;
    position = in_room(*this, start_position);
    held_on_screen = true;
    alpha = 0;
}

void Inventory::on_update() { alpha = approach(alpha, occupied_ > 0 ? 1 : 0, fade_step); }

Vec2 Inventory::slot_centre(int slot) const {
    const Vec2 bar = sprite() ? sprite()->size() : Vec2{};
    const double cell = bar.x / max_slots;
    // With a bar 400 wide and 4 slots, slot 0 lies 150 to the left of the bar's centre.
    return {start_position.x - bar.x / 2 + cell * (slot + 0.5), start_position.y};
}

Vec2 Inventory::slot_size() const {
    const Vec2 bar = sprite() ? sprite()->size() : Vec2{};
    return {bar.x / max_slots - slot_margin, bar.y - slot_margin};
}

int Inventory::take_slot(InventoryItem& item) {
    if (occupied_ >= max_slots) return -1;
    items_[static_cast<size_t>(occupied_)] = &item;
    return occupied_++;
}

void Inventory::leave(const InventoryItem& item) {
    const int freed = item.slot();
    if (freed < 0) return;
    items_[static_cast<size_t>(freed)] = {};
    --occupied_;
    // When slot 1 of four is freed, the item in 2 moves to 1, then the one in 3 to 2. Going
    // upwards, each place is empty before it is filled.
    for (int later = freed + 1; later < max_slots; ++later) {
        const auto moving = items_[static_cast<size_t>(later)];
        if (!moving) continue;
        items_[static_cast<size_t>(later)] = {};
        items_[static_cast<size_t>(later - 1)] = moving;
        moving->move_one_slot_left();
    }
}

void InventoryItem::on_create() {
    Base::on_create();
    dress();
    take_depth_from_height();
    start_visibility_test();
    pick_up_timer_.start(pick_up_check_frames);
}

Ref<QuestControl> InventoryItem::controller() const { return find<QuestControl>(); }

bool InventoryItem::squirrel_is_near() const {
    const auto squirrel = find<QuestSquirrel>();
    return squirrel && length(squirrel->position - position) <= pick_up_distance;
}

void InventoryItem::check_pick_up() {
    if (visible && !picked_up_ && squirrel_is_near()) {
        on_reached();
        return;
    }
    pick_up_timer_.start(pick_up_check_frames);
}

void InventoryItem::on_reached() {
    take();
    if (const auto quest = controller(); quest && hides_arrow_on_pickup) quest->guide_arrow_off(type().name());
}

// A full bar leaves it lying, not taken, and it is not offered again.
void InventoryItem::take() {
    pick_up_timer_.cancel();
    fly_to_slot();
}

void InventoryItem::fly_to_slot() {
    const auto bar = find<Inventory>();
    if (!bar) return;
    // An item that the bar moves along already has its slot and must not take a second one.
    if (slot_ < 0) slot_ = bar->take_slot(*this);
    if (slot_ < 0) return;  // a full bar: it stays where it lies
    pick_up_timer_.cancel();
    visible = true;
    picked_up_ = false;
    // Converted only while the item still lies in the room. One that is already on the screen sets
    // out from where it is there.
    if (!held_on_screen) {
        held_on_screen = true;
        start_position = on_screen(*this, position);
        start_scale_for_camera = scale;
    }
    const Vec2 fit_into = bar->slot_size() / (sprite() ? sprite()->size() : size_without_picture);
    // The smaller ratio fits the whole picture in: a slot of 80 by 80 and a picture of 100 by 160
    // give a scale of 0.5.
    const FlightEnd to{bar->slot_centre(slot_), std::min(fit_into.x, fit_into.y), 0, bar->depth - 1};
    depth = to.depth;
    start_flight(Flight::to_slot, {start_position, std::abs(start_scale_for_camera->y), angle, depth}, to);
    if (const auto sound = pickup_sound(); sound && !sound_played_) play_sound(*sound);
    sound_played_ = true;
}

void InventoryItem::move_one_slot_left() {
    slot_ = std::max(0, slot_ - 1);
    fly_to_slot();
}

void InventoryItem::use(const FlightEnd& end, Callback arrived) {
    // Must come before the slot is cleared, because the bar reads it to know which place to free.
    if (const auto bar = find<Inventory>()) bar->leave(*this);
    slot_ = -1;
    picked_up_ = false;
    held_on_screen = false;
    on_arrival_ = std::move(arrived);
    start_flight(Flight::to_use, {position, std::abs(scale.y), angle, depth}, end);
}

void InventoryItem::start_flight(Flight flight, const FlightEnd& from, const FlightEnd& to) {
    flight_ = flight;
    start_ = from;
    end_ = to;
    step_ = {(to.position - from.position) * ease_share, (to.scale - from.scale) * ease_share,
             shortest_turn(from.angle, to.angle) * ease_share, 0};
    distance_ = std::max(std::abs(to.position.x - from.position.x), std::abs(to.position.y - from.position.y));
}

void InventoryItem::on_update() {
    if (flight_ != Flight::none) fly();
    if (!fading_) return;
    alpha = approach(alpha, 0, fade_step);
    if (alpha <= 0) destroy();
}

// One easing for both flights: slow at the start, a tenth of the way a frame at mid-way, slow again at the end.
void InventoryItem::fly() {
    const FlightEnd now = current_pose();
    const Vec2 travelled = absolute(now.position - start_.position);
    // Progress is measured along the longer axis: 50 of 200 units is 0.25. A flight of no distance
    // counts as done, which also avoids a division by zero.
    const double share = distance_ > 0 ? std::max(travelled.x, travelled.y) / distance_ : 1;
    if (share >= flight_ends) {
        // Placed before landing or arriving, since put reads flight_ to choose between screen and
        // room coordinates, and both of them clear it.
        put(end_);
        flight_ == Flight::to_slot ? land() : arrive();
        return;
    }
    // The easing has to be above zero at share 0, or the item would never leave its start.
    const double ease = std::sin(ease_from + (ease_to - ease_from) * share);
    put({now.position + step_.position * ease, now.scale + step_.scale * ease, now.angle + step_.angle * ease,
         now.depth});
}

FlightEnd InventoryItem::current_pose() const {
    if (flight_ == Flight::to_slot) return {start_position, std::abs(start_scale_for_camera->y), angle, depth};
    return {position, std::abs(scale.y), angle, depth};
}

void InventoryItem::put(const FlightEnd& pose) {
    angle = pose.angle;
    depth = pose.depth;
    if (flight_ == Flight::to_slot) {
        start_position = pose.position;
        start_scale_for_camera = uniform(pose.scale);
        position = in_room(*this, pose.position);
        scale = uniform(pose.scale) * screen_zoom(*this);
    } else {
        position = pose.position;
        scale = uniform(pose.scale);
    }
}

void InventoryItem::land() {
    flight_ = Flight::none;
    picked_up_ = true;
    // The cells are opened and the graph rebuilt before the objective advances, so that the way to
    // the next target can lead through them.
    for (const Cell cell : opens) set_collision(game(), cell, 0);
    if (const auto navigator = find<Navigator>(); navigator && !opens.empty()) navigator->rebuild();
    on_landed();
    landed();
    if (advances_objective) {
        // A move along the bar makes the item land again; clearing the flag keeps that landing
        // from advancing the route a second time.
        advances_objective = false;
        if (const auto quest = controller()) quest->next_objective();
        objective_reached();
    }
    logging(game(), LogLevel::debug, "move to inv end");
}

void InventoryItem::arrive() {
    flight_ = Flight::none;
    // Emptied before the call, so that a callback set from within it is not wiped.
    const Callback arrival = std::exchange(on_arrival_, {});
    arrival();
    fading_ = true;
    on_used();
    logging(game(), LogLevel::debug, "move to interract end");
}

}  // namespace tt
