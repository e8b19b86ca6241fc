/*
 * Runs the quest's world objects, from the lever and bridge to the dungeon's lock, the nut chest,
 * the bear and the scenery. The triggers work as chains: reaching one starts an animation, a voice
 * or a camera move, and the end of that step starts the next. A pulled lever lowers the bridge,
 * and the objective advances only once the bridge is down. The entrance and the bear use up items
 * resting in slots, keys for one and honey pots for the other. The controller, navigator and
 * reports are looked up when needed and passed over if absent.
 */
#include "levels/quest/world/world_objects.h"

#include "core/overlays/fades.h"
#include "core/view/camera.h"
#include "levels/quest/common/navigator.h"
#include "levels/quest/common/quest_control.h"
#include "levels/quest/hero/items.h"
#include "levels/quest/world/objective_hint.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr double lock_rest_frame = 29;
constexpr Vec2 keyhole{50, 0};
constexpr double key_in_lock_scale = 0.5;
constexpr double key_in_lock_angle = 270;
constexpr Vec2 bear_mouth{46, -167};
constexpr double honey_search_period = 5;
constexpr double first_honey_search = 15;
constexpr double near_view_distance = 1200;

Ref<QuestControl> control_of(const Instance& instance) { return instance.find<QuestControl>(); }

}  // namespace

void Lever::on_create() {
    Trigger::on_create();
    set_sprite(slot("spr_rogalik_bridge_lever"));
    play("idle");
    take_depth_from_height();
    arm();
}

void Lever::on_reached() {
    play("action");
    play_sound(Streamed::lever_pulled);
    if (const auto control = control_of(*this)) control->guide_arrow_off(type().name());
    if (const auto reports = find<QuestReports>()) reports->lever_pulled();
}

void Lever::on_animation_end() {
    if (animation() != "action") return;
    play("idle_2");
    if (const Ref<Bridge> bridge = find<Bridge>()) bridge->lower();
}

void Bridge::on_create() {
    Trigger::on_create();
    set_sprite(slot("spr_rogalik_bridge"));
    play("idle_1");
}

void Bridge::lower() {
    play("action");
    play_sound(Streamed::bridge_lowers);
}

void Bridge::on_animation_end() {
    if (animation() != "action") return;
    play("idle_2");
    // The cells switch only after the bridge has come down, so the way across doesn't open while
    // it is still moving.
    switch_cells();
    const auto control = control_of(*this);
    if (!control) return;
    control->next_objective();
    control->in_tutorial() ? control->hint_objective_now() : control->speak_objective();
}

void DungeonEntrance::on_placed(const PlacedThing& thing) {
    // A name that matches no room leaves dungeon_ at its default, quest_dungeon_1.
    if (const std::optional<Room> room = find_room(thing.detail("leads_to"))) dungeon_ = *room;
}

void DungeonEntrance::on_create() {
    Trigger::on_create();
    set_sprite(slot("spr_rogalik_lock"));
    play("action");
    // Holds the lock still on frame 29 of its own action animation; open_lock sets the speed back
    // to 1 and it plays on from there.
    set_frame(lock_rest_frame);
    animation_speed = 0;
    start_visibility_test(ind);
}

Ref<QuestKey> DungeonEntrance::resting_key() const {
    Ref<QuestKey> found;
    each<QuestKey>([&](QuestKey& key) {
        // Picks the lowest slot whatever order the keys are visited in: with keys resting in slots
        // 2 and 0, the one in 0 is used.
        if (key.resting() && (!found || key.slot() < found->slot())) found = &key;
    });
    return found;
}

bool DungeonEntrance::squirrel_has_come() const { return resting_key() && Trigger::squirrel_has_come(); }

void DungeonEntrance::on_reached() {
    if (const auto control = control_of(*this)) {
        // Input stays locked through the camera move, the key's flight and the voice. This class
        // doesn't unlock it, since the sequence ends by changing rooms.
        control->lock_input();
        control->cancel_objective_hint();
        control->stop_hints();
    }
    destroy_all<ObjectiveHint>();
    const Ref<Camera> camera = find<Camera>();
    if (!camera) return send_key();
    camera->glide_to(position, then(&DungeonEntrance::send_key));
}

void DungeonEntrance::send_key() {
    const Ref<QuestKey> key = resting_key();
    // Looks the key up afresh, as the camera's glide lies between. If none is resting now, the
    // lock opens without one and the sequence still reaches its end.
    if (!key) return open_lock();
    key->use({position + keyhole, key_in_lock_scale, key_in_lock_angle, depth - 1}, then(&DungeonEntrance::open_lock));
    logging(game(), LogLevel::debug, "start move key");
}

void DungeonEntrance::open_lock() {
    animation_speed = 1;
    // The end of the voice, not of the lock's animation, leads on to the fade, so the two may
    // finish in either order.
    play_voice("g_roguelike_quest_9", then(&DungeonEntrance::fade_out));
    play_sound(Streamed::lock_opens);
    if (const auto reports = find<QuestReports>()) reports->lock_opened();
}

void DungeonEntrance::on_animation_end() {
    // Speed 0 marks a lock that is still shut or already gone, so only the end of the opening
    // hides it.
    if (animation_speed == 0) return;
    animation_speed = 0;
    visible = false;
    logging(game(), LogLevel::debug, "go to dungeon");
}

void DungeonEntrance::fade_out() {
    colour_fade(game(), then(&DungeonEntrance::enter_dungeon));
    play_sound(Streamed::cave_swallows, {.use_session = false});
}

void DungeonEntrance::enter_dungeon() { change_room(game(), dungeon_); }

void NutChest::on_create() {
    Trigger::on_create();
    set_sprite(slot("spr_rogalik_chest"));
    play("idle");
    take_depth_from_height();
    arm();
}

void NutChest::on_reached() {
    play("action");
    play_sound(Streamed::nut_chest_opens);
    play_voices({"g_roguelike_other_3", "g_roguelike_other_4"}, then(&NutChest::voices_ended));
    if (const auto control = control_of(*this)) control->chest_found();
    if (const auto reports = find<QuestReports>()) reports->chest_found();
}

void NutChest::on_animation_end() {
    if (animation() != "action") return;
    play("idle_2");
    // The quest finishes when both the voices and the opening are over, in either order. If the
    // voices end first, they only set the flag and this line finishes; if the animation ends
    // first, voices_ended finds idle_2 and finishes.
    if (voices_ended_) finish_once();
}

void NutChest::voices_ended() {
    voices_ended_ = true;
    if (animation() == "idle_2") finish_once();
}

void NutChest::finish_once() {
    if (std::exchange(finished_, true)) return;
    if (const auto control = control_of(*this)) control->finish();
}

Bear::Bear() : HoneyEater({{20, 11}, {21, 11}}, 0, {.distance = 200, .stays = true, .hides_arrow = true}) {}

void Bear::on_create() {
    Trigger::on_create();
    set_sprite(slot("spr_rogalik_bear"));
    play("idle");
    if (const Ref<Navigator> navigator = find<Navigator>()) navigator->additional_tiles.push_back(my_tile_pos());
    take_depth_from_height();
    start_visibility_test(ind);
    start_periodic_sound(Streamed::bear_calls, seconds(10) + ind);
    // The first search comes after 15, and each search that finds a pot starts the next after 5.
    // One that finds none ends the chain until honey_gathered searches again.
    honey_timer_.start(first_honey_search);
}

void Bear::point_at_honey() {
    const auto squirrel = find<QuestSquirrel>();
    const Vec2 from = squirrel ? squirrel->position : screen_centre;
    Ref<HoneyPot> nearest;
    each<HoneyPot>([&](HoneyPot& pot) {
        if (pot.resting() || pot.slot() >= 0) return;
        if (!nearest || distance(pot.position, from) < distance(nearest->position, from)) nearest = &pot;
    });
    if (!nearest) return;
    if (const Ref<Navigator> navigator = find<Navigator>()) navigator->target_tile = cell_of(nearest->position);
    honey_timer_.start(honey_search_period);
}

void Bear::honey_gathered() {
    // If three pots are needed, the first two gathered turn the arrow to the nearest one left, and
    // the third arms the bear instead.
    if (++gathered_ >= HoneyPot::pots_for_the_bear) {
        arm();
        return;
    }
    point_at_honey();
    if (const Ref<Navigator> navigator = find<Navigator>()) navigator->adjust_direction = true;
}

bool Bear::squirrel_has_come() const {
    return gathered_ >= HoneyPot::pots_for_the_bear && Trigger::squirrel_has_come();
}

void Bear::on_reached() {
    honey_timer_.cancel();
    if (const auto control = control_of(*this)) control->lock_input();
    feed_next();
}

void Bear::feed_next() {
    if (eaten_ >= HoneyPot::pots_for_the_bear) {
        if (const auto control = control_of(*this)) control->unlock_input();
        play("action");
        return;
    }
    Ref<HoneyPot> pot;
    each<HoneyPot>([&](HoneyPot& resting) {
        // Takes the highest slot first, so pots in slots 0, 1 and 2 are eaten as 2, 1, 0.
        // honey_eaten counts each pot and comes back to feed_next, which keeps them to one at a
        // time.
        if (resting.resting() && (!pot || resting.slot() > pot->slot())) pot = &resting;
    });
    if (pot) pot->use({position + bear_mouth, 1, 0, depth - 1}, {});
}

void Bear::honey_eaten() {
    ++eaten_;
    feed_next();
}

void Bear::on_animation_end() {
    const std::string& now = animation();
    if (now == "action") {
        // The way opens only when the action has played out. No branch here leaves idle_4, so the
        // round of idle, idle_2 and idle_3 doesn't start again.
        switch_cells();
        play("idle_4");
        if (const auto control = control_of(*this)) control->next_objective();
    } else if (now == "idle") {
        play("idle_2");
    } else if (now == "idle_2") {
        play("idle_3");
    } else if (now == "idle_3") {
        play("idle");
    }
}

void Cave::on_create() {
    WorldObject::on_create();
    visible_distance = near_view_distance;
    set_sprite(slot("spr_rogalik_cave"));
    inside_ = slot("spr_rogalik_cave_back");
    take_depth_from_height();
    start_visibility_test();
}

void Cave::on_draw(Canvas& canvas) {
    constexpr Vec2 inside_offset{-8, 11};
    // The inside is drawn before the cave's own sprite and so lies behind it. Its offset grows
    // with the cave: at a scale of 0.5 it is {-4, 5.5}.
    if (inside_) canvas.draw(inside_, position + inside_offset * scale.x, look());
    WorldObject::on_draw(canvas);
}

void Cave::on_update() {
    // A tuning aid: holding c sets the sight distance to the camera's present distance, which
    // stays after release, and enter logs it.
    if (game().developer_aids() && game().input.key_held("c"))
        visible_distance = std::round(distance(camera_centre(game()), position));
}

void Cave::on_key(std::string_view key) {
    if (game().developer_aids() && key == "enter") log_debug(game(), "visible_distance = " + to_text(visible_distance));
}

void CaveStone::on_create() {
    WorldObject::on_create();
    set_sprite(slot("spr_rogalik_stone"));
    take_depth_from_height();
    start_visibility_test();
}

void CaveSpider::on_create() {
    WorldObject::on_create();
    set_sprite(slot("spr_rogalik_spider"));
    play("idle");
    take_depth_from_height();
    start_visibility_test();
}

void QuestTree::on_create() {
    WorldObject::on_create();
    visible_distance = near_view_distance;
    set_sprite(slot("spr_rogalik_tree_"));
    play("idle");
    start_visibility_test(ind);
}

void Frog::on_create() {
    WorldObject::on_create();
    set_sprite(slot("spr_rogalik_frog"));
    play("idle");
    take_depth_from_height();
    start_periodic_sound(Streamed::quest_frog_croaks, seconds(2));
}

}  // namespace tt
