/*
 * Gives the clock's numbers and hands their look and motion. A number either stands in place from
 * the start, or hides, flies along a curve while it grows, waits in idle, and after land() plays
 * once more before it becomes still. The caller starts these stages, and the ends of paths and
 * animations finish them. The hands are two actors that the pin creates, dresses and turns.
 */
#include "levels/numbers/clock/board.h"

namespace tt {
namespace {

constexpr double placed_depth = 1;
constexpr double waiting_depth = -10;
constexpr int first_in_strip = 10;  // from here on, a number at rest is a frame of one picture
constexpr double strip_scale = 0.35;
// 13 and 0 share the shelf and stand close: smaller, each fits a frame of its own.
constexpr double shelf_share = 0.8;

constexpr Vec2 hiding_place{600, 250};
constexpr Vec2 bag_mouth{720, 370};
constexpr Vec2 top_of_leap{670, 190};
constexpr Vec2 waiting_place{600, 306};
constexpr double leap_speed = 16;

constexpr Vec2 long_hand_pivot{27, 190};
constexpr Vec2 short_hand_pivot{27, 150};
constexpr double long_hand_spin = 18;  // degrees a frame
constexpr double short_hand_spin = 1.5;

const TypeName<Actor> long_hand{"g13_arrow1"};
const TypeName<Actor> short_hand{"g13_arrow2"};

}  // namespace

// The skeleton of 10 is twice as large as the others.
void ClockNumber::resize(double new_size) { scale = uniform(value == 10 ? new_size / 2 : new_size); }

double ClockNumber::home_scale() const { return value == 0 || value == 13 ? pick_scale * shelf_share : pick_scale; }

void ClockNumber::show_skeleton() {
    const std::string name = "num_" + std::to_string(value);
    set_sprite(load_sprite("spr_" + name, "sd/g13_assets/" + name + ".json"));
    resize(home_scale());
}

void ClockNumber::stand_in_place() {
    position = spot();
    depth = placed_depth;
    animation_speed = 0;
    if (value < first_in_strip) {
        show_skeleton();
        play("idle");
    } else {
        set_sprite(picture(Picture::placed_numbers));
        // 13 shows frame 3. Its scale is 0.35 * 0.8 = 0.28, where the others in the strip get
        // 0.35.
        set_frame(value - first_in_strip);
        scale = uniform(strip_scale * home_scale() / pick_scale);
    }
}

void ClockNumber::hide_in_bag() {
    position = hiding_place;
    visible = false;
    show_skeleton();
}

void ClockNumber::fly_out(Callback when_out) {
    when_out_ = std::move(when_out);
    visible = true;
    play("action");
    start_path(Path::smooth({bag_mouth, top_of_leap, waiting_place}), leap_speed);
}

void ClockNumber::on_update() {
    // The size follows the flight: 0.18 at the start, 0.34 halfway and 0.5 at the end, for a
    // number of ordinary home size.
    if (path_run) resize(lerp(home_scale(), start_scale, path_run->share));
}

void ClockNumber::on_path_end() {
    resize(start_scale);
    depth = waiting_depth;
    when_out_();
}

void ClockNumber::land() {
    placed_ = true;
    position = spot();
    depth = placed_depth;
    resize(home_scale());
    play("action");
}

void ClockNumber::on_animation_end() {
    // The same animation plays in flight and after landing; placed_ tells whether the number now
    // becomes still or goes on waiting.
    if (animation() == "action") placed_ ? stand_in_place() : play("idle");
}

void ClockHands::on_create() {
    set_sprite(slot("spr_g13_centr"));
    scale = uniform(clock_art_scale);
    long_hand_ = create(long_hand, position, depth + 2);
    short_hand_ = create(short_hand, position, depth + 1);
    dress(*long_hand_, "spr_g13_arrow1_l", long_hand_pivot);
    dress(*short_hand_, "spr_g13_arrow2_l", short_hand_pivot);
}

void ClockHands::unlock() {
    dress(*long_hand_, "spr_g13_arrow1", long_hand_pivot);
    dress(*short_hand_, "spr_g13_arrow2", short_hand_pivot);
}

void ClockHands::dress(Actor& hand, std::string_view slot_name, Vec2 pivot) const {
    // The pivot must be set for both pictures a hand wears, or it would turn about another point
    // after unlock().
    slot(slot_name)->set_origin(pivot);
    hand.set_sprite(slot(slot_name));
    hand.scale = scale;
}

void ClockHands::on_update() {
    if (!spinning_) return;
    // 18 against 1.5 degrees keeps the ratio of 12 to 1: the long hand goes round in 20 frames,
    // the short one in 240.
    long_hand_->angle -= long_hand_spin;
    short_hand_->angle -= short_hand_spin;
}

}  // namespace tt
