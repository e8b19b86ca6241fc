/*
 * Handles taps on the pads and the fate of each nut. A press on the underlay goes to the nearest
 * pad, which calls the controller unless it is busy. A nut falls until it meets the number or a
 * pad; done_ makes the first of these final, so each nut reports one result.
 */
#include "levels/arcade/falling_nuts/pads.h"

#include <cmath>
#include <limits>

#include "core/scenery/animations.h"

namespace tt {
namespace {

constexpr double pad_scale = 0.5;
constexpr double pad_depth = 1;
constexpr double settle_frames = 2;
constexpr double look_every = 5;
constexpr double underlay_depth = 2;
constexpr double nut_scale = 0.5;
constexpr double nut_depth = 1;
constexpr double shrink_step = 0.1;

const TypeName<OneShotAnimation> smoke{"nuts_fall_smoke"};

}  // namespace

Pad::Pad(int pad_index, std::function<void(Pad&)> when_tapped)
    : index(pad_index), when_tapped_(std::move(when_tapped)) {
    depth = pad_depth;
    scale = uniform(pad_scale);
    touch_enabled = false;
}

void Pad::on_create() {
    set_sprite(slot("spr_btn_" + std::to_string(index)));
    settle_timer_.start(settle_frames);
}

void Pad::tap() {
    // Busy pads drop the tap altogether; it is not kept for later.
    if (!busy) when_tapped_(*this);
}

void Pad::show_whether_stood_on() {
    const auto number = find<RunningNumber>();
    const auto area = box();
    // Both edges are excluded, and a missing number or box counts as not stood on.
    const bool stood_on = number && area && number->position.x > area->left && number->position.x < area->right;
    const auto name = "spr_btn_" + std::to_string(index) + (stood_on ? "_dwn" : "");
    set_sprite(slot(name));
    // Starts its own timer again, so the pad keeps checking as the number moves.
    look_timer_.start(look_every);
}

PadUnderlay::PadUnderlay() { depth = underlay_depth; }

// Of two pads at the same distance, the first found.
void PadUnderlay::on_press() {
    Ref<Pad> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (const auto& pad : all<Pad>()) {
        const double away = std::abs(pad->position.x - finger_at.x);
        if (away < best) best = away, nearest = pad;
    }
    // Goes through tap, so a busy pad still refuses.
    if (nearest) nearest->tap();
}

FallingNut::FallingNut(SpriteRef image, double fall_speed, Hooks hooks)
    : image_(std::move(image)), fall_speed_(fall_speed), hooks_(std::move(hooks)) {
    depth = nut_depth;
    scale = uniform(nut_scale);
}

void FallingNut::on_create() {
    set_sprite(image_);
    // 270 degrees is straight down.
    motion.direction = 270;
    motion.speed = fall_speed_;
    on_collision<RunningNumber>([this](RunningNumber& number) { meet(number); });
    on_collision<Pad>([this](Pad&) { land(); });
}

void FallingNut::on_update() {
    // Only a caught nut shrinks here; one that lands is destroyed in land. From 0.5 it takes about
    // five updates to vanish.
    if (!done_ || !alive()) return;
    scale = uniform(std::max(0.0, scale.x - shrink_step));
    if (scale.x <= 0) destroy();
}

void FallingNut::meet(RunningNumber& number) {
    // Touching the number is not enough: its middle must be within reach of the nut's sideways.
    if (done_ || std::abs(number.position.x - position.x) > reach) return;
    // Set first, so touching a pad afterwards cannot also count as a miss.
    done_ = true;
    motion.speed = 0;
    play_sound(Streamed::nut_caught);
    number.catch_nut();
    hooks_.on_caught();
}

void FallingNut::land() {
    if (done_) return;
    done_ = true;
    play_sound(Sound::thud);
    // The smoke rises from the nut's lower edge, or from its position when it has no box.
    const double bottom = box() ? box()->bottom : position.y;
    create(smoke, {position.x, bottom}, depth - 1, OneShot{.sprite = slot("spr_smoke")});
    destroy();
    hooks_.on_landed();
}

}  // namespace tt
