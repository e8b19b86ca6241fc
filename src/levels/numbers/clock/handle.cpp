/*
 * Moves a number of the clock by way of a separate handle: the handle follows the finger, and each
 * frame it passes its position and a fitting size to the number. A drop near the number's spot
 * lands it there and gives up the handle. Any other drop sends both back, and the number idles
 * again at its old depth.
 */
#include "levels/numbers/clock/handle.h"

#include "core/utilities.h"

namespace tt {
namespace {

constexpr DragRules drag_rules{.speed = 30, .keeps_grip = false, .corner_margin = 10};
constexpr double handle_depth = -900;
constexpr double held_number_depth = -104;
constexpr Vec2 clear_of_finger{-20, -20};
constexpr double hit_distance = 80;
constexpr double resize_step = 0.1;
constexpr int happy_loops = 4;

struct TouchArea {
    Picture shape;
    Vec2 scale;
};

TouchArea touch_area_of(int number) {
    if (number == 0) return {Picture::square_mask, {1.75, 2}};
    if (one_of(number, 1, 6, 7, 9)) return {Picture::square_mask, {1.55, 2}};
    if (one_of(number, 2, 3, 5, 8)) return {Picture::pad, {45, 60}};
    if (number == 4) return {Picture::pad, {60, 60}};
    if (number == 10) return {Picture::pad, {80, 60}};
    if (number == 20) return {Picture::pad, {90, 60}};
    // What is left, such as 11 and 12, gets the widest mask.
    return {Picture::square_mask, {2.4, 2}};
}

}  // namespace

NumberHandle::NumberHandle(Ref<ClockNumber> number) : DragPiece(drag_rules), number_(std::move(number)) {
    depth = handle_depth;
}

void NumberHandle::on_create() {
    const TouchArea area = touch_area_of(number_->value);
    set_sprite(picture(area.shape));
    scale = area.scale;
}

void NumberHandle::on_end_update() {
    if (stage() == Stage::returning) {
        // The share runs from 0 at the drop to 1 back at the start, so the number grows from
        // home_scale to start_scale in step with the flight.
        number_size_ = lerp(number_->home_scale(), ClockNumber::start_scale, path_run->share);
    } else {
        const double wanted = stage() == Stage::resting ? ClockNumber::start_scale : number_->home_scale();
        number_size_ = approach(number_size_, wanted, resize_step);
    }
    number_->position = position;
    number_->resize(number_size_);
}

std::optional<Vec2> NumberHandle::landing_place() const {
    // Exactly 80 away is already a miss.
    return less(distance(position, number_->spot()), hit_distance) ? std::optional(number_->spot()) : std::nullopt;
}

void NumberHandle::on_picked_up() {
    play_sound(Sound::grab);
    giggling_ = play_sound(Sound::number_giggles_1 + random().between(0, happy_loops - 1), {.loop = true});
    number_->play("tap");
    // The old depth is kept for on_returned to put back.
    number_depth_ = std::exchange(number_->depth, held_number_depth);
    when_picked_up();
}

void NumberHandle::keep_in_sight() {
    // The shift comes before the base's limits, so they have the last word on the position.
    position += clear_of_finger;
    Base::keep_in_sight();
}

void NumberHandle::on_dropped(bool hit) {
    audio().stop(giggling_);
    hit ? when_hit() : when_missed();
    hit ? play_drop_success() : play_drop_failure();
}

void NumberHandle::on_landed() {
    number_->land();
    destroy();
    when_landed();
}

void NumberHandle::on_returned() {
    number_->play("idle");
    number_->depth = number_depth_;
}

}  // namespace tt
