/*
 * Runs the room as a chain of timers and callbacks. start() sets the scene and brings the bag,
 * bar_timer_ then shows the side bar, and stick_timer_ lays the stick. The stick knows only the
 * number it is dropped on and tells the scene about each stage of a drag through its Listeners.
 * When it has landed, the scene starts the number's ride and times the closing of the bag by that
 * animation. The hints share idle_hint_timer, which starts anew after each hint and each return of
 * the stick.
 */
#include "levels/numbers/tree/tree.h"

#include "core/scenery/animations.h"
#include "core/touch/touch_areas.h"
#include "levels/common/drag_piece.h"
#include "levels/numbers/common/rescue_scene.h"
#include "levels/numbers/common/side_bar.h"

// Number 11 is stuck up the oak. A stick appears on a frosted pane, the child drags it up to the number, and the
// number rides it down into the squirrel's bag.
namespace tt {
namespace {

constexpr BagPlace bag_place{.at = {926, 482}, .depth = -2, .scale = 1.2};
constexpr double back_depth = 10;
constexpr double pad_depth = 9;
constexpr double front_depth = -1;
constexpr double bar_depth = -3;
constexpr double stick_depth = -4;

constexpr Vec2 stick_place{915, 95};
// The stick ends up here from any accepted drop, while hint_target is only where the hand points.
constexpr Vec2 stick_on_number{217.08, 8.37};
constexpr Vec2 hint_target{215, 55};
constexpr Vec2 pad_place{860, 305};
constexpr Vec2 pad_size{80, 40};

constexpr double bar_delay = seconds(2);
constexpr double stick_delay = seconds(1);
constexpr double first_hint = seconds(8);
constexpr double hint_repeat = seconds(7);
constexpr double stick_fade_in = 0.02;  // of its alpha, each frame

// Frames of the number's "action".
constexpr double whistles = 30;
// Counted from the start of "action", as whistles is, because both waits begin in
// set_number_free(). The whistle sounds at 30 and the bag begins to close 55 frames later.
constexpr double lands_in_bag = 85;

constexpr DragRules stick_rules{.speed = 20, .banner = DragRules::Banner::bottom};

class TreeNumber : public Actor {
    OBJECT_TYPE(TreeNumber, Actor, "g1_game_11_number");

    void on_create() override {
        set_sprite(slot("spr_g11_number"));
        play("idle");
    }

    void on_animation_end() override {
        // The end of "idle" arrives here too and is let pass; only the ride stops on its last
        // picture.
        if (animation() == "action") hold_last_frame();
    }

    void ride_stick_down() {
        play("action");
        whistle_timer_.start(whistles);
    }

private:
    Timer whistle_timer_{this, [this] { play_sound(Streamed::whistle); }};
};

class Stick : public DragPiece {
    OBJECT_TYPE(Stick, DragPiece, "g1_game_11_stick");

    struct Listeners {
        Callback picked_up;
        Callback hit;
        Callback missed;
        Callback delivered;
        Callback home;
    };

    Stick(Ref<TreeNumber> number, Listeners listeners)
        : DragPiece(stick_rules), number_(std::move(number)), listeners_(std::move(listeners)) {}

    void on_create() override {
        set_sprite(slot("spr_g11_stick"));
        alpha = 0;
    }

    void on_update() override {
        // At 0.02 a frame the stick needs 50 updates to go from unseen to solid.
        alpha = approach(alpha, 1, stick_fade_in);
        // The override replaces DragPiece's update, so that one has to be called by hand.
        DragPiece::on_update();
    }

private:
    // Anywhere in the number's box will do, wherever the hint pointed.
    std::optional<Vec2> landing_place() const override {
        // There is no landing place outside the box, nor when the number no longer exists.
        if (number_ && number_->box_contains(position)) return stick_on_number;
        return {};
    }
    void on_picked_up() override { listeners_.picked_up(); }
    void on_dropped(bool hit) override {
        if (hit) {
            play_drop_success();
            listeners_.hit();
        } else {
            play_drop_failure();
            listeners_.missed();
        }
    }
    void on_landed() override {
        // The callback is a member of this stick, so it is called before the stick destroys
        // itself.
        listeners_.delivered();
        destroy();
    }
    void on_returned() override { listeners_.home(); }

    Ref<TreeNumber> number_;
    Listeners listeners_;
};

const TypeName<Backdrop> layer_name{"g_background"};
const TypeName<TapZone> pad_name{"g1_game_11_podklad"};

class TreeRescue : public RescueScene {
    OBJECT_TYPE(TreeRescue, RescueScene, "g1_game_11_control");

    TreeRescue() : RescueScene({.number = 11, .pings_completion = false}) {}

    void on_idle() override {
        // The hand sets out from where the stick is now, not from stick_place. Before the stick is
        // laid there is nothing to show, but the timer runs on regardless.
        if (stick_) show_drag_hand({stick_->position, hint_target});
        idle_hint_timer.start(hint_repeat);
    }

private:
    void start() override {
        create(layer_name, screen_centre, back_depth, slot("spr_g11_back_anim"))->play("animation");
        // This zone is not drawn, and a tap on it changes nothing in the scene: it only sends a
        // report.
        const auto pad = create(pad_name, pad_place, pad_depth, pad_size, then([this] { report({"try_pull_tap"}); }));
        pad->visible = false;
        create(layer_name, screen_centre, front_depth, slot("spr_g11_front_anim"))->play("animation");
        number_ = create<TreeNumber>(screen_centre, 0);
        play_voice("g11_tree_1");
        bring_bag(bag_place, {.rustle = Rustle::on_closing});
        bar_timer_.start(bar_delay);
    }

    void show_bar() {
        bar_ = create<SideBar>({}, bar_depth, slot("spr_g11_bar"));
        stick_timer_.start(stick_delay);
    }

    // Needs number_, which start() makes before it starts the first timer. A miss only reports;
    // the wait for the next hint begins in home, once the stick is back.
    void lay_stick() {
        stick_ = create<Stick>(stick_place, stick_depth, number_,
                               Stick::Listeners{.picked_up = then(&TreeRescue::stop_hints),
                                                .hit = then([this] {
                                                    report({"move_item", "success"});
                                                }),
                                                .missed = then([this] {
                                                    report({"move_item", "fail"});
                                                }),
                                                .delivered = then(&TreeRescue::set_number_free),
                                                .home = then([this] { idle_hint_timer.start(hint_repeat); })});
        idle_hint_timer.start(first_hint);
    }

    // Runs from Stick::on_landed(), just before the stick goes. The ride and the wait for the bag
    // have to start together, since lands_in_bag is measured on the animation.
    void set_number_free() {
        number_->ride_stick_down();
        close_bag_after(lands_in_bag);
        bar_->hide();
        play_voice("g11_sea_2");
    }

    Ref<TreeNumber> number_;
    Ref<SideBar> bar_;
    // Empty until lay_stick() has run, which is why on_idle() tests it.
    Ref<Stick> stick_;
    Timer bar_timer_{this, &TreeRescue::show_bar};
    Timer stick_timer_{this, &TreeRescue::lay_stick};
};

}  // namespace

RoomScript tree_room() { return controlled_by<TreeRescue>(); }

}  // namespace tt
