#include "levels/arcade/storeroom/flashlight.h"

#include "scene/home_button.h"

namespace tt {
namespace {

constexpr double darkness_depth = -10;
constexpr double darkness_alpha = 0.9;
constexpr Colour night_blue = Colour::hex(0x1d1650);  // black would frighten
constexpr double radius = 90;
constexpr double move_slow_kef = 5;  // each frame it covers this fraction of the way left
constexpr double distance_to_target_for_trigger = 100;
constexpr double distance_to_number_for_trigger = 50;

}  // namespace

rm_storeroom_flashlight::rm_storeroom_flashlight(Callback when_busy, Callback when_left_alone)
    : when_busy_(std::move(when_busy)), when_left_alone_(std::move(when_left_alone)) {
    depth = darkness_depth;
}

void rm_storeroom_flashlight::on_create() {
    set_sprite(slot("spr_storeroom_beam"));
    fireflies_ = create<Backdrop>(screen_centre, depth - 1, slot("spr_storeroom_fireflies"));
    target_ = current_ = position;
    const auto home = find<HomeButton>();
    if (const auto button = home ? home->box() : std::nullopt) {
        home_corner_ = Vec2{button->right, button->bottom} + uniform(radius);
    }
}

void rm_storeroom_flashlight::on_press() {
    md = true;
    when_busy_();
}

void rm_storeroom_flashlight::on_global_release() {
    md = false;
    if (!locked_on_) when_left_alone_();
}

void rm_storeroom_flashlight::on_update() {
    locked_on_ ? dwell_on_number() : search();
    each<rm_storeroom_spider>([this](rm_storeroom_spider& spider) { spider.notice_light(current_); });
    keep_target_in_sight();
    current_ += (target_ - current_) / move_slow_kef;
}

// Only a light that is slowing down finds a number, not one that sweeps past it.
void rm_storeroom_flashlight::search() {
    if (md) target_ = finger_at;
    const bool moving = !equal(current_.x, target_.x) && !equal(current_.y, target_.y);
    if (!moving || greater(distance(current_, target_), distance_to_target_for_trigger)) return;

    const auto number = nearest_hidden_number();
    if (!number || at_least(distance(current_, *number->light_position), distance_to_number_for_trigger)) return;
    locked_on_ = number;
    play_game_drop_success();
    when_busy_();
    destroy_all<VoiceSequence>();
    destroy_all<Voice>();
}

void rm_storeroom_flashlight::dwell_on_number() {
    if (locked_on_->collected) return;
    target_ = *locked_on_->light_position;
    if (less(distance(current_, target_), distance_to_number_for_trigger)) {
        locked_on_->come_out(then([this] { locked_on_ = {}; }));
    }
}

void rm_storeroom_flashlight::keep_target_in_sight() {
    target_ = clamp(target_, fit().rect().inset(uniform(radius)));
    if (target_.x >= home_corner_.x || target_.y >= home_corner_.y) return;
    if (target_.x < target_.y) {
        target_.y = home_corner_.y;
    } else {
        target_.x = home_corner_.x;
    }
}

Ref<rm_storeroom_number> rm_storeroom_flashlight::nearest_hidden_number() const {
    const auto way_to = [this](const auto& number) { return distance(current_, *number->light_position); };
    Ref<rm_storeroom_number> nearest;
    for (const auto& number : all<rm_storeroom_number>()) {
        if (number->can_be_found() && (!nearest || way_to(number) < way_to(nearest))) nearest = number;
    }
    return nearest;
}

// The dark is a ring around the light, too wide for any view. The sprite softens its inner edge.
void rm_storeroom_flashlight::on_draw(Canvas& canvas) {
    canvas.fill_ring({current_, radius, length(canvas.view().size())}, {night_blue, darkness_alpha});
    draw_as(canvas, current_, look());
    if (game().developer) canvas.fill_circle(current_, 5, {Colour::hex(0x008000)});
}

}  // namespace tt
