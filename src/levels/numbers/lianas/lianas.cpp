/*
 * Drives the room by the number's clips: a tap or a landed food starts the next one, and its end
 * decides what follows. LianaRescue sets the scene, restarts the idle hints and makes the basket
 * once the lianas are gone. A press on the basket makes a food and hands it the finger; a hit ends
 * in eat(), a miss puts the food back on offer. The count eaten, kept by the number, picks the
 * next food and the basket's clip.
 */
#include "levels/numbers/lianas/lianas.h"

#include "core/scenery/animations.h"
#include "core/utilities.h"
#include "levels/common/drag_piece.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 16 hangs tangled in lianas. Three taps tear it free; then the child feeds it a sandwich, a banana and an
// apple from a basket, and it jumps into the bag that stands open in the corner.
namespace tt {
namespace {

constexpr double front_depth = -10;
constexpr double back_depth = 10;
constexpr double basket_depth = -1;
constexpr double food_depth = -2;
constexpr BagPlace bag_place{.at = {944, 421}, .depth = -1, .scale = 1.2};
// Both delays start together, as "action_12" begins, so the bag is open for 36 - 30 = 6.
constexpr double bag_opens_after = 30;
constexpr double bag_closes_after = 36;

constexpr Vec2 basket_place{400, 256};
constexpr Vec2 basket_hint_from{140, 350};
constexpr Rect number_reach{312, 141, 655, 431};
constexpr const char* mouth_bone = "sixteen/liana2_5";
constexpr int taps_to_free = 3;

struct Food {
    const char* picture;
    Vec2 back_to;
};
constexpr Food foods[] = {
    {"spr_g16_sandwitch", {170, 351}}, {"spr_g16_banana", {95, 356}}, {"spr_g16_apple", {130, 370}}};
constexpr int food_count = std::size(foods);
constexpr DragRules food_rules{.speed = 20, .keeps_grip = false, .corner_margin = 10, .banner = DragRules::Banner::top};

const Streamed tearing[] = {Streamed::liana_tears_1, Streamed::liana_tears_2, Streamed::liana_tears_3,
                            Streamed::liana_tears_4};

class LianaRescue;

// Clips 1, 3 and 5 wait for a tap, 2, 4 and 6 tear the lianas, 8 waits for food, 9 to 11 are the
// meals and 12 is the way out.
class TangledNumber : public Touchable {
    OBJECT_TYPE(TangledNumber, Touchable, "g6_game_16_number");

    explicit TangledNumber(Ref<LianaRescue> scene) : scene_(std::move(scene)) {}
    void on_create() override {
        set_sprite(slot("spr_g16_number"));
        play("action_0");
    }
    void on_press() override;
    void on_animation_end() override;

    bool is_hungry() const { return animation() == "action_8"; }
    int eaten() const { return eaten_; }
    void eat();

private:
    Ref<LianaRescue> scene_;
    int taps_ = 0;
    int eaten_ = 0;
};

class Basket;

class FoodItem : public DragPiece {
    OBJECT_TYPE(FoodItem, DragPiece, "g6_game_16_food");

    FoodItem(const Food& food, Ref<Basket> basket, Ref<TangledNumber> number, Ref<LianaRescue> scene)
        : DragPiece(food_rules),
          food_(food),
          basket_(std::move(basket)),
          number_(std::move(number)),
          scene_(std::move(scene)) {}

    // A miss flies back to a spot of its own beside the basket.
    void on_create() override {
        set_sprite(slot(food_.picture));
        start_position = food_.back_to;
    }

private:
    void keep_in_sight() override;
    std::optional<Vec2> landing_place() const override;
    void on_dropped(bool hit) override;
    void on_landed() override {
        number_->eat();
        destroy();
    }
    void on_returned() override;

    Food food_;
    Ref<Basket> basket_;
    Ref<TangledNumber> number_;
    Ref<LianaRescue> scene_;
};

class Basket : public Touchable {
    OBJECT_TYPE(Basket, Touchable, "g6_game_16_basket");

    Basket(Ref<TangledNumber> number, Ref<LianaRescue> scene) : number_(std::move(number)), scene_(std::move(scene)) {}

    void on_create() override {
        set_sprite(slot("spr_g16_basket"));
        play("action_0");
    }
    void on_animation_end() override {
        if (animation() == "action_0") return play("action_1");
        if (animation() != "action_1") animation_speed = 0;
    }
    void on_press() override;

    // The food that was missed waits in the basket again.
    void offer_again() {
        // After one food is eaten, taking the second plays "action_3"; a miss then goes back to
        // "action_2", the clip for the first, and holds it still.
        play("action_" + std::to_string(number_->eaten() + 1));
        animation_speed = 0;
    }

private:
    Ref<TangledNumber> number_;
    Ref<LianaRescue> scene_;
};

class LianaRescue : public RescueScene {
    OBJECT_TYPE(LianaRescue, RescueScene, "g6_game_16_control");

    LianaRescue() : RescueScene({.number = 16, .pings_completion = false}) {}

    void on_idle() override {
        // The basket exists from set_free() on, so finding it tells the feeding stage from the
        // tapping stage.
        if (const auto basket = find<Basket>()) {
            show_drag_hand({basket_hint_from, number_->position});
        } else {
            show_tap_hand(number_->position);
        }
        wait_for_child();
    }

    void wait_for_child() { idle_hint_timer.start(help_timer); }

    int foods_dropped = 0;  // on the number

    void set_free() {
        play_voices({"g16_weed_4", "g16_weed_5"}, then(&LianaRescue::wait_for_child));
        create<Basket>(basket_place, basket_depth, number_, this);
    }

    void jump_into_bag() {
        bag()->open_after(bag_opens_after);
        close_bag_after(bag_closes_after);
    }

private:
    void start() override {
        play_voices({"g16_weed_1", "g16_weed_2", "g16_weed_3"}, then(&LianaRescue::wait_for_child));
        create<Backdrop>(screen_centre, front_depth, slot("spr_g16_front"));
        create<Backdrop>(screen_centre, back_depth, slot("spr_g16_background"));
        number_ = create<TangledNumber>(screen_centre, 0, this);
        place_bag(bag_place, {.rustle = Rustle::on_closing});
    }

    Ref<TangledNumber> number_;
};

void TangledNumber::on_press() {
    // A tap during a tearing clip is ignored, so a quick child cannot skip a stage.
    if (!one_of(animation(), "action_1", "action_3", "action_5")) return;
    // Uses the count before this tap: 0, 1 and 2 give "action_2", "action_4" and "action_6". The
    // report below uses the count after it, 1 to 3.
    play("action_" + std::to_string(2 * taps_ + 2));
    scene_->stop_hints();
    ++taps_;
    play_sound(random().pick(tearing));
    scene_->report({"tap_item_" + std::to_string(taps_)});
}

void TangledNumber::on_animation_end() {
    const std::string& name = animation();
    if (name == "action_0") {
        play("action_1");
    } else if (one_of(name, "action_2", "action_4")) {
        play("action_" + std::to_string(2 * taps_ + 1));
        scene_->wait_for_child();
    } else if (name == "action_6") {
        play("action_8");
        scene_->set_free();
    } else if (one_of(name, "action_9", "action_10")) {
        play("action_8");
        scene_->wait_for_child();
    } else if (name == "action_11") {
        praise();
        play("action_12");
        scene_->jump_into_bag();
    } else if (name == "action_12") {
        // The number is hidden, not destroyed, as the scene and the basket still hold references
        // to it.
        hold_last_frame();
        visible = false;
    }
}

// With eaten_ at 1 and 2 this plays "action_9" and "action_10", which lead back to "action_8"; at
// 3 it plays "action_11", which ends the meal.
void TangledNumber::eat() {
    ++eaten_;
    play("action_" + std::to_string(eaten_ + 8));
    play_sound(Sound::eat);
}

void Basket::on_press() {
    // One food at a time, and none while the number is still chewing. The last test keeps the
    // index below inside the foods table.
    if (exists<FoodItem>() || !number_->is_hungry() || number_->eaten() >= food_count) return;
    scene_->stop_hints();
    const auto food = create<FoodItem>(finger_at, food_depth, foods[number_->eaten()], this, number_, scene_);
    // The finger came down on the basket. It is passed to the food and cleared here, so that the
    // same touch drags the food without a second press.
    food->take_finger_from(*this);
    holding_finger = no_finger;
    food->on_press();
    // offer_again() and the end of a clip leave the speed at 0, so it is set back before the next
    // clip.
    animation_speed = 1;
    play("action_" + std::to_string(number_->eaten() + 2));
}

// A whole picture's width and height inside the view's edges.
void FoodItem::keep_in_sight() {
    keep_in_view(*this, {.margin = size().x / 2, .extent = {.use_scale = true}});
    keep_off_corners(*this, {.margin = rules.corner_margin, .extent = {.use_scale = true}});
    keep_below_top_banner(*this);
}

std::optional<Vec2> FoodItem::landing_place() const {
    // The food's own position is tested, so a drop at (500, 300) counts. It then flies to the
    // mouth, or to the number's position if the bone gives no state.
    if (!number_reach.contains(position)) return std::nullopt;
    const auto mouth = number_->get_bone_state(mouth_bone);
    return mouth ? mouth->position : number_->position;
}

void FoodItem::on_dropped(bool hit) {
    if (!hit) return play_drop_failure();
    play_drop_success();
    // From here to on_landed() the food flies by itself and must not be picked up again, or one
    // food could be counted twice.
    touch_enabled = false;
    scene_->report({"match_item_" + std::to_string(++scene_->foods_dropped)});
}

void FoodItem::on_returned() {
    basket_->offer_again();
    scene_->wait_for_child();
    destroy();
}

}  // namespace

RoomScript lianas_room() { return controlled_by<LianaRescue>(); }

}  // namespace tt
