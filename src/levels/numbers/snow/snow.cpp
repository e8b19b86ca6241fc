/*
 * Runs the scene in which a number is dug out of the snow and then warmed with three items.
 * SnowNumber keeps the progress: its first tap creates the Shovel, each finished dig moves it on
 * one stage, and the fifth replaces the shovel with the ItemBag. The bag hands out one WarmItem at
 * a time, and the item calls warm_up() when it lands on the number or take_back() when it misses.
 * SnowRescue holds the hint timer, which the other objects stop and start as the child acts.
 */
#include "levels/numbers/snow/snow.h"

#include <cmath>

#include "core/scenery/animations.h"
#include "levels/common/drag_piece.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 6 is buried in snow. The child taps for a shovel and digs it out in five taps, then warms it with a scarf,
// a cup of tea and a sandwich from a bag.
namespace tt {
namespace {

constexpr double backdrop_depth = 10;
constexpr double shovel_depth = -2;
constexpr double item_bag_depth = -3;  // in front of the number, whose box it overlaps
constexpr double item_depth = -4;
constexpr BagPlace bag_place{.at = {939, 420}, .depth = -1};

constexpr Vec2 shovel_place{773, 231};
constexpr double shovel_flies_from = 1200;
constexpr double shovel_speed = 56;
constexpr int digs = 5;

constexpr Vec2 warm_spot{540, 280};
constexpr double warm_reach = 120;
constexpr DragRules item_rules{.speed = 15, .return_speed = 30, .keeps_grip = false, .banner = DragRules::Banner::top};
constexpr double item_fade = 0.2;

constexpr Vec2 tap_hint{512, 256};
constexpr Vec2 item_hint_from{230, 415};
constexpr double first_hint = seconds(4);
constexpr double hint_after_touch = seconds(5);
constexpr double hint_repeat = seconds(7);
constexpr double wait_before_jump = 20;
constexpr double number_in_bag = 44;  // frames into "action_17"
constexpr const char* dig_vibration = "670,20,10,25,10,30,60,70";

struct Item {
    const char* picture;
    Vec2 target;
    Vec2 return_spot;
    const char* step;
    std::optional<Sound> arrives;
};
// The order matters: the bag gives the items out from first to last, and warm_up() picks its
// animation by how many have arrived, not by which one it was.
constexpr Item items[] = {
    {"spr_g6_scarf", {546, 293}, {350, 403}, "match_item_1", std::nullopt},
    {"spr_g6_tea", {438, 265}, {183, 354}, "match_item_2", Sound::drink},
    {"spr_g6_sendvich", {632, 270}, {254, 350}, "match_item_3", Sound::eat},
};
const TypeName<Backdrop> snow_backdrop{"g6_background"};

// Declared early because the pieces hold references to the scene. Their methods that call into it
// are defined below its class.
class SnowRescue;

// The number, and the snow that buries it.
class SnowNumber : public Touchable {
    OBJECT_TYPE(SnowNumber, Touchable, "g6_number");

    // Stays deaf to taps until open_play(), after the first voice line.
    explicit SnowNumber(Ref<SnowRescue> scene) : scene_(std::move(scene)) { touch_enabled = false; }
    void on_create() override;
    void on_press() override;
    void on_release() override;
    void on_animation_end() override;

    bool is_dug_out() const { return dug_ >= digs; }
    // An item has arrived on it.
    void warm_up();

private:
    void call_shovel();
    void dig();
    void finish_dig();
    void jump_into_bag();

    Ref<SnowRescue> scene_;
    bool waiting_ = false;  // for the first tap
    int dug_ = 0;
    int items_had_ = 0;
    Timer jump_timer_{this, &SnowNumber::jump_into_bag};
};

// It flies in from the right, and digs where the child taps.
class Shovel : public Touchable {
    OBJECT_TYPE(Shovel, Touchable, "g6_showel");

    explicit Shovel(Ref<SnowNumber> number) : number_(std::move(number)) {}

    void on_create() override {
        set_sprite(slot("spr_g6_showel"));
        resting_scale_ = scale;
        // The path needs the resting place, so it is saved before the shovel is moved to its start
        // on the right.
        const Vec2 home = position;
        position.x = shovel_flies_from;
        start_path(Path::straight({position, home}), shovel_speed);
    }
    void on_update() override {
        // Stretches the shovel sideways in flight: at shares 0 and 1 the width is normal, at 0.25
        // it is 1.5 times and at 0.5 twice the normal.
        if (path_run) scale.x = lerp(2 * resting_scale_.x, resting_scale_.x, std::abs(2 * path_run->share - 1));
    }
    void on_path_end() override {
        scale = resting_scale_;
        arrived_ = true;
        play_sound(Sound::shovel_arrives);
    }
    // The shovel covers part of the number, so a tap on it is passed on and counts as a tap on the
    // number.
    void on_press() override { number_->on_press(); }

    // Hidden means that a dig is being played, so further taps do nothing until finish_dig() shows
    // the shovel again.
    bool is_ready() const { return arrived_ && visible; }

private:
    Ref<SnowNumber> number_;
    Vec2 resting_scale_{1, 1};
    bool arrived_ = false;
};

class ItemBag;

class WarmItem : public DragPiece {
    OBJECT_TYPE(WarmItem, DragPiece, "g6_scarf");

    WarmItem(const Item& item, Ref<ItemBag> bag, Ref<SnowNumber> number, Ref<SnowRescue> scene)
        : DragPiece(item_rules),
          item_(item),
          bag_(std::move(bag)),
          number_(std::move(number)),
          scene_(std::move(scene)) {
        // Starts unseen and fades in on update, as it is created at the bag's own position.
        alpha = 0;
    }

    // A miss goes back to a spot of its own, and from there into the bag.
    void on_create() override {
        set_sprite(slot(item_.picture));
        start_position = item_.return_spot;
    }
    void on_update() override {
        alpha = approach(alpha, 1, item_fade);
        Base::on_update();
    }

private:
    // An item that is flying to its target or back cannot be caught on the way.
    bool may_pick_up() const override { return !on_path() && Base::may_pick_up(); }
    void on_picked_up() override;
    std::optional<Vec2> landing_place() const override {
        // All items share one generous drop zone but land on their own targets. A scarf let go at
        // {600, 360} is 100 from the warm spot, within the 120, and so goes to {546, 293}.
        return less(distance(position, warm_spot), warm_reach) ? std::optional(item_.target) : std::nullopt;
    }
    void on_dropped(bool hit) override;
    void on_landed() override {
        // The scarf has no sound here, because warm_up() plays one for the first item.
        if (item_.arrives) play_sound(*item_.arrives);
        number_->warm_up();
        destroy();
    }
    void on_returned() override;

    Item item_;
    Ref<ItemBag> bag_;
    Ref<SnowNumber> number_;
    Ref<SnowRescue> scene_;
};

// Indexed together with `items`, so both tables need the same length and order.
const TypeName<WarmItem> item_names[] = {{"g6_scarf"}, {"g6_tea"}, {"g6_sendvich"}};

// The bag of warm things. Each offering animation shows on its first frame what comes out at the next press.
class ItemBag : public Touchable {
    OBJECT_TYPE(ItemBag, Touchable, "g6_tbag");

    ItemBag(Ref<SnowNumber> number, Ref<SnowRescue> scene) : number_(std::move(number)), scene_(std::move(scene)) {}

    void on_create() override {
        set_sprite(slot("spr_g6_tbag"));
        play("action_0");
    }
    void on_animation_end() override {
        if (animation() == "action_0") return offer(0);
        if (animation() != "action_1") animation_speed = 0;
    }

    void on_press() override {
        // busy_ keeps a second item from coming out while one is in hand, in flight or being used.
        // After the third item offered_ is 3, and the bag no longer answers.
        if (busy_ || offered_ >= std::ssize(items)) return;
        busy_ = true;
        const auto item = create(item_names[offered_], position, item_depth, items[offered_], this, number_, scene_);
        // The press landed on the bag, so its finger is handed to the new item and the item's
        // press is called by hand. The child can then pull the item out in one movement.
        item->take_finger_from(*this);
        holding_finger = no_finger;
        item->on_press();
        animation_speed = 1;
        // For the tea, item 1, the press runs "action_3". If the tea misses, offer(1) goes back to
        // "action_2", held still.
        play("action_" + std::to_string(offered_ + 2));
    }

    // The same item waits to come out again.
    void take_back() { offer(offered_); }
    void item_used() {
        // Moves on without starting an animation, unlike offer().
        ++offered_;
        busy_ = false;
    }

private:
    void offer(int item) {
        offered_ = item;
        play("action_" + std::to_string(item + 1));
        animation_speed = 0;
        busy_ = false;
    }

    Ref<SnowNumber> number_;
    Ref<SnowRescue> scene_;
    int offered_ = 0;
    bool busy_ = true;
};

class SnowRescue : public RescueScene {
    OBJECT_TYPE(SnowRescue, RescueScene, "g6_control");

    SnowRescue() : RescueScene({.number = 6}) {}

    void on_idle() override {
        // Tapping is hinted until the fifth dig is done, and dragging from the bag after that.
        if (number_ && !number_->is_dug_out()) {
            show_tap_hand(tap_hint);
        } else if (!fed_) {
            show_drag_hand({item_hint_from, tap_hint});
        }
        idle_hint_timer.start(hint_repeat);
    }

    // After the child has touched something, the hints wait a little longer.
    void rearm_hints() {
        stop_hints();
        // The number still reports releases after the last item, and fed_ keeps those from
        // bringing the hints back.
        if (!fed_) idle_hint_timer.start(hint_after_touch);
    }
    void offer_items() { idle_hint_timer.start(first_hint); }
    void fed() {
        fed_ = true;
        stop_hints();
    }
    void number_jumps() { close_bag_after(number_in_bag); }

private:
    void start() override {
        play_sound(Sound::snow_wind, {.loop = true});
        play_voice("g6_snow_1", then(&SnowRescue::open_play));
        create(snow_backdrop, screen_centre, backdrop_depth, slot("spr_g6_background"));
        number_ = create<SnowNumber>(screen_centre, {}, this);
        bring_bag(bag_place, {.rustle = Rustle::never});
    }

    void open_play() {
        number_->touch_enabled = true;
        idle_hint_timer.start(first_hint);
    }

    Ref<SnowNumber> number_;
    bool fed_ = false;
};

void SnowNumber::on_create() {
    set_sprite(slot("spr_g6_number"));
    play("action_0");
    play_sound(Sound::snow_number_appears);
}

void SnowNumber::on_press() {
    // The first tap only fetches the shovel. Taps before "action_0" has ended, or while the shovel
    // is in flight, have no effect.
    if (waiting_) return call_shovel();
    const auto shovel = find<Shovel>();
    if (shovel && shovel->is_ready()) dig();
}

void SnowNumber::on_release() { scene_->rearm_hints(); }

void SnowNumber::call_shovel() {
    // Cleared at once, so that the next tap goes to the digging branch and no second shovel is
    // created.
    waiting_ = false;
    scene_->stop_hints();
    play_voices({"g6_snow_2", "g6_snow_3"});
    play_sound(Sound::shovel_tapped);
    scene_->report({"shovel_tap"});
    create<Shovel>(shovel_place, shovel_depth, this);
    scene_->idle_hint_timer.start(first_hint);
}

void SnowNumber::dig() {
    scene_->stop_hints();
    play_sound(Sound::shovel_digs);
    vibrate_in_pattern(dig_vibration);
    find<Shovel>()->visible = false;
    // Spoken as the last dig begins, not when it ends.
    if (dug_ == digs - 1) play_voice("g6_snow_4", then([this] { play_voice("g6_snow_5"); }));
    // Digs use the even animations 4, 6, 8, 10 and 12, and finish_dig() follows each with the odd
    // one after it, 5 to 13.
    play("action_" + std::to_string(2 * dug_ + 4));
}

void SnowNumber::on_animation_end() {
    const std::string& name = animation();
    if (name == "action_0") {
        play("action_1");
        waiting_ = true;
    } else if (name == "action_" + std::to_string(2 * dug_ + 4) && dug_ < digs) {
        finish_dig();
    } else if (name == "action_15" || name == "action_16") {
        play("action_14");
        // The tea and the sandwich free the bag only here, once the number has finished with them.
        if (const auto bag = find<ItemBag>()) bag->item_used();
        if (name == "action_16") {
            scene_->fed();
            jump_timer_.start(wait_before_jump);
        }
    } else if (name == "action_17") {
        hold_last_frame();
        visible = false;
    }
}

void SnowNumber::finish_dig() {
    play("action_" + std::to_string(2 * dug_ + 5));
    ++dug_;
    // The shivering loop starts after the second dig, is swapped for another after the fourth, and
    // that one lasts until the first item lands.
    if (dug_ == 2) play_sound(Sound::shiver_in_snow, {.loop = true});
    if (dug_ == 4) {
        stop_sound(Sound::shiver_in_snow);
        play_sound(Sound::shiver_dug_out, {.loop = true});
    }
    if (dug_ == digs) {
        find<Shovel>().destroy();
        scene_->offer_items();
        // Comes with the fifth dig, when the shovel has no more use.
        create<ItemBag>(screen_centre, item_bag_depth, this, scene_);
    } else {
        scene_->rearm_hints();  // the dig stopped them, and a press on the shovel re-arms none when let go
    }
    scene_->report({"tap_item_" + std::to_string(dug_)});
    // The fifth dig has destroyed the shovel above, hence the check.
    if (const auto shovel = find<Shovel>()) shovel->visible = true;
}

void SnowNumber::warm_up() {
    ++items_had_;
    // The first item needs no animation of its own, so the bag is freed at once. For the other two
    // it stays busy until "action_15" or "action_16" ends.
    if (items_had_ == 1) {
        play("action_14");
        stop_sound(Sound::shiver_dug_out);
        play_sound(Sound::scarf_put_on);
        if (const auto bag = find<ItemBag>()) bag->item_used();
    } else {
        play(items_had_ == 2 ? "action_15" : "action_16");
    }
}

void SnowNumber::jump_into_bag() {
    play_sound(Sound::snow_number_warm);
    praise();
    play("action_17");
    // Called as "action_17" starts, because number_in_bag counts frames from there.
    scene_->number_jumps();
}

void WarmItem::on_picked_up() {
    scene_->stop_hints();
    play_sound(Sound::grab);
}

void WarmItem::on_dropped(bool hit) {
    // Done for a hit and a miss alike, since picking the item up stopped the hints.
    scene_->rearm_hints();
    if (!hit) return play_drop_failure();
    play_drop_success();
    scene_->report({item_.step});
}

void WarmItem::on_returned() {
    // Puts the same item on offer again. This one is destroyed, and the next press creates a new
    // one.
    bag_->take_back();
    destroy();
}

}  // namespace

RoomScript snow_room() { return controlled_by<SnowRescue>(); }

}  // namespace tt
