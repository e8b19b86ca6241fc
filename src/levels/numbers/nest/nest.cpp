/*
 * Plays a rescue in which two seed bags are dragged to the birds, the birds throw down ladder
 * pieces in return, and the finished ladder brings the number down into its bag. NestRescue drives
 * the room through callbacks: the voices lead to the side bar, the bar to the ladder and the seed
 * bags, and a dropped seed bag to an animation of NestNumber, which calls back at the throw and
 * again at the end. The ladder and the seed bags exist only after lay_out_seed_and_ladder, and the
 * later steps rely on that order. A Variant holds what differs between the two rooms.
 */
#include "levels/numbers/nest/nest.h"

#include <algorithm>
#include <limits>

#include "core/scenery/animations.h"
#include "levels/numbers/common/rescue_scene.h"
#include "levels/numbers/common/side_bar.h"
#include "levels/numbers/nest/ladder.h"

// Number 2 or 12 is stuck in a nest. The child feeds two birds, gets sticks in return and builds a ladder of them.
namespace tt {
namespace {

constexpr double backdrop_depth = 10;
constexpr double ladder_depth = 1;
constexpr double bar_depth = -0.5;  // behind the bag, which stands on the ground in front of it
constexpr double seed_bag_depth = -3;

// The room of 2 has a backdrop of its own name; that of 12 a plain one.
const TypeName<Backdrop> nest_of_2_backdrop{"g2_background"};

// What tells the two rooms apart.
struct Variant {
    int number;
    const char* backdrop;
    const TypeName<Backdrop>* backdrop_name;  // none for a plain backdrop
    const char* figure;
    const char* voice_is_stuck;
    const char* voice_feed_birds;
    const char* voice_build_ladder;
    double lands_in_bag;                    // a frame of its last animation
    std::optional<double> stretches_bag{};  // likewise: two digits are a tight fit
};

constexpr Variant nest_of_2{.number = 2,
                            .backdrop = "spr_g2_background",
                            .backdrop_name = &nest_of_2_backdrop,
                            .figure = "spr_g2_number",
                            .voice_is_stuck = "g2_nest_1",
                            .voice_feed_birds = "g2_nest_4",
                            .voice_build_ladder = "g2_nest_5",
                            .lands_in_bag = 108};
// Both frame numbers count within the same animation, so the bag opens at 108 and the number lands
// 7 frames later, at 115. The other room leaves stretches_bag empty and skips that step.
constexpr Variant nest_of_12{.number = 12,
                             .backdrop = "spr_g2_background_12",
                             .backdrop_name = nullptr,
                             .figure = "spr_g2_number_12",
                             .voice_is_stuck = "g12_nnest_1",
                             .voice_feed_birds = "g12_nest_4",
                             .voice_build_ladder = "g12_nest_5",
                             .lands_in_bag = 115,
                             .stretches_bag = 108};
constexpr const char* reminder_voice = "g2_nest_3";

constexpr BagPlace bag_place{.at = {937, 488}, .depth = -1, .scale = 1.15};
constexpr Vec2 ladder_place{690, 512};
constexpr Vec2 seed_bag_places[] = {{914, 130}, {914, 296}};  // on the bird table, clear of the bag below
constexpr Vec2 birds{300, 220};
constexpr double birds_reach = 130;
constexpr DragRules seed_bag_rules{.speed = 22, .held_depth = -4, .banner = DragRules::Banner::top};

constexpr Vec2 hints_begin_near{912, 256};
constexpr double first_hint = seconds(12);
constexpr double next_seed_bag_hint = seconds(5);
constexpr double hint_repeat = seconds(8);
constexpr int pause_before_bar = 4;
constexpr double reminder_delay = seconds(4);
constexpr double long_reminder_delay = seconds(7.5);
constexpr double cries_for_help = 125;  // a frame of "idle_1"

// The Russian request to build the ladder takes longer to say, and the reminder waits for it.
bool asks_for_ladder_at_length(std::string_view language) { return language == "ru"; }

// One skeleton holds the number, the nest and the birds.
class NestNumber : public Actor {
    OBJECT_TYPE(NestNumber, Actor, "g2_number");

    explicit NestNumber(SpriteRef figure) : figure_(std::move(figure)) {}

    void on_create() override {
        set_sprite(figure_);
        play("action_1");
        play_sound(Sound::arrival_and_puff);
    }

    void on_update() override {
        // The name is tested as well as the frame, since 125 means something else in another
        // animation.
        if (animation() == "idle_1" && crossed_frame(cries_for_help)) play_sound(Sound::nest_number_calls);
    }

    void on_animation_event(std::string_view name) override {
        if (name == "throw") when_throwing();
    }

    // The chain of animations: arrival goes over to idling and starts the looping bird sound, a
    // feeding goes back to idling without starting that sound again, and the climb down stays on
    // its last frame.
    void on_animation_end() override {
        if (animation() == "action_1") {
            play("idle_1");
            play_sound(Sound::nest_birds, {.loop = true});
        } else if (birds_are_eating()) {
            // Idling must begin before the callback, because from here on birds_are_eating is
            // false and the other seed bag can be picked up.
            play("idle_1");
            when_thrown();
        } else if (animation() == "action_2") {
            hold_last_frame();
        }
    }

    void feed_birds() { play("action_1_1"); }
    bool birds_are_eating() const { return animation() == "action_1_1"; }

    void climb_down() {
        play("action_2");
        play_sound(Sound::nest_number_saved);
    }

    // Both are called without a test, so NestRescue::start sets them right after creating the
    // number, before any bag can be fed.
    Callback when_throwing;
    Callback when_thrown;

private:
    SpriteRef figure_;
};

// A bag of seed.
class SeedBag : public DragPiece {
    OBJECT_TYPE(SeedBag, DragPiece, "g2_package");

    SeedBag(Ref<Actor> scene, Ref<NestNumber> nest)
        : DragPiece(seed_bag_rules), scene_(std::move(scene)), nest_(std::move(nest)) {}
    void on_create() override { set_sprite(slot("spr_g2_ld_s")); }

private:
    // While the birds act out one feeding the other bag stays put, so that its drop does not call
    // feed_birds in the middle of action_1_1.
    bool may_pick_up() const override { return !nest_->birds_are_eating() && Base::may_pick_up(); }

    void on_picked_up() override {
        scene_->stop_hints();
        play_sound(Sound::grab);
    }

    // The edge of the circle counts as a hit. A bag dropped at (400, 220) is 100 from the birds
    // and lands on them; one at (440, 220) is 140 away, gets no place and is a miss.
    std::optional<Vec2> landing_place() const override {
        return at_most(distance(position, birds), birds_reach) ? std::optional(birds) : std::nullopt;
    }

    // The birds begin to eat at the drop, not at the landing; on_landed merely removes the bag
    // afterwards.
    void on_dropped(bool hit) override {
        if (!hit) return play_drop_failure();
        play_drop_success();
        scene_->stop_hints();
        nest_->feed_birds();
    }

    void on_landed() override { destroy(); }
    void on_returned() override { scene_->idle_hint_timer.start(next_seed_bag_hint); }

    Ref<Actor> scene_;
    Ref<NestNumber> nest_;
};

class NestRescue : public RescueScene {
    OBJECT_TYPE(NestRescue, RescueScene, "g2_control");

    explicit NestRescue(const Variant& variant) : RescueScene({.number = variant.number}), variant_(variant) {}

    // Seed bags are hinted before ladder pieces. If there is neither, nothing is shown, but the
    // timer is started again all the same, so hints go on once something to drag appears.
    void on_idle() override {
        if (const auto seed_bag = next_to_hint<SeedBag>()) {
            show_drag_hand({seed_bag->position, birds});
        } else if (const auto piece = next_to_hint<LoosePiece>()) {
            // The largest double lifts the limit on distance, so the slot is found however far off
            // the piece lies. The result is used untested: a loose piece is expected to have a
            // slot.
            show_drag_hand({piece->position, piece->slot_within(std::numeric_limits<double>::max())->position});
        }
        wait_for_child();
    }

private:
    // Without sound there is nothing to listen to, and the bar comes as soon as the bag is down.
    void start() override {
        const SpriteRef backdrop = slot(variant_.backdrop);
        if (variant_.backdrop_name) {
            create(*variant_.backdrop_name, screen_centre, backdrop_depth, backdrop);
        } else {
            create<Backdrop>(screen_centre, backdrop_depth, backdrop);
        }
        number_ = create<NestNumber>(screen_centre, 0, slot(variant_.figure));
        // The callbacks go in before the bar, the ladder or a seed bag is made, as the number
        // calls them blindly.
        number_->when_throwing = then(&NestRescue::throw_pieces);
        number_->when_thrown = then(&NestRescue::await_next_seed_bag);
        // One of two routes leads to show_bar: with sound it follows the second voice, without
        // sound it follows the bag. The empty callback keeps the bar from being made twice.
        bring_bag(bag_place, {.rustle = Rustle::never,
                              .when_put_down = settings().sound ? Callback{} : then(&NestRescue::show_bar)});
        if (settings().sound) play_voice(variant_.voice_is_stuck, then(&NestRescue::ask_to_feed_birds));
        idle_hint_timer.start(first_hint);
    }

    void ask_to_feed_birds() {
        play_voice(variant_.voice_feed_birds, then(&NestRescue::show_bar), {.pause = pause_before_bar});
    }

    void show_bar() {
        bar_ = create<SideBar>({}, bar_depth, slot("spr_g2_feeder"), then(&NestRescue::lay_out_seed_and_ladder));
    }

    void lay_out_seed_and_ladder() {
        // throw_pieces and ask_to_build_ladder use ladder_ without a test, so it is made before
        // the seed bags that can set them off. Taking a piece stops the hints, and dropping it
        // starts the wait for the next one.
        ladder_ = create<Ladder>(ladder_place, ladder_depth);
        ladder_->when_piece_taken = then(&NestRescue::stop_hints);
        ladder_->when_piece_dropped = then(&NestRescue::wait_for_child);
        ladder_->when_piece_placed = then(&NestRescue::count_piece);
        for (const Vec2 place : seed_bag_places) create<SeedBag>(place, seed_bag_depth, this, number_);
    }

    void await_next_seed_bag() {
        // Once the fed bag is destroyed, this finds the other one after the first feeding and none
        // after the second, and then leaves alone the longer wait that ask_to_build_ladder began.
        if (exists<SeedBag>()) idle_hint_timer.start(next_seed_bag_hint);
    }

    // The birds pay for the first bag with the steps, and for the second with the frames.
    void throw_pieces() {
        // The count goes up inside the report, so the first bag is reported with the ending 1 and
        // the test below already sees 1.
        report({"match_birds_with_bags_" + std::to_string(++seed_bags_paid_for_)});
        if (seed_bags_paid_for_ == 1) return ladder_->throw_down(LadderPiece::step);

        // Reached with the second bag. There are as many seed bags as seed_bag_places, so a third
        // place would throw the frames again and repeat the request.
        ladder_->throw_down(LadderPiece::frame);
        ask_to_build_ladder();
    }

    void ask_to_build_ladder() {
        ladder_->begin();
        number_->set_skin("fed");
        bar_->hide();
        play_voice(variant_.voice_build_ladder);
        const bool at_length = asks_for_ladder_at_length(settings().language);
        // Counted from the start of the request: 4 seconds as a rule, 7.5 for the longer
        // recording.
        reminder_timer_.start(at_length ? long_reminder_delay : reminder_delay);
        wait_for_child();
    }

    void count_piece() {
        report({"ladder_match_detail_" + std::to_string(ladder_->pieces_placed())});
        if (ladder_->is_whole()) set_number_free();
    }

    void set_number_free() {
        // A quick child can finish the ladder before the reminder is due, and it would then speak
        // during the praise.
        reminder_timer_.cancel();
        number_->climb_down();
        praise();
        // climb_down has just started action_2, so the frame numbers of that animation serve as
        // delays from now.
        if (variant_.stretches_bag) bag()->open_after(*variant_.stretches_bag);
        close_bag_after(variant_.lands_in_bag);
    }

    void wait_for_child() { idle_hint_timer.start(hint_repeat); }

    // Picks the piece nearest to hints_begin_near. Of the seed bags, the one at (914, 296) is
    // about 40 away and the one at (914, 130) about 126, so the lower one is hinted first. The
    // empty case is handled before, because std::ranges::min needs at least one element.
    template <class Piece>
    Ref<Piece> next_to_hint() const {
        const auto pieces = all<Piece>();
        if (pieces.empty()) return {};
        return std::ranges::min(pieces, {}, [](const auto& one) { return distance(one->position, hints_begin_near); });
    }

    // A copy, whose pointers lead to string literals and a namespace constant and so outlive the
    // scene.
    Variant variant_;
    Ref<NestNumber> number_;
    Ref<SideBar> bar_;
    Ref<Ladder> ladder_;
    int seed_bags_paid_for_ = 0;
    Timer reminder_timer_{this, [this] { play_voice(reminder_voice); }};
};

}  // namespace

RoomScript nest_of_2_room() { return controlled_by<NestRescue>({}, nest_of_2); }
RoomScript nest_of_12_room() { return controlled_by<NestRescue>({}, nest_of_12); }

}  // namespace tt
