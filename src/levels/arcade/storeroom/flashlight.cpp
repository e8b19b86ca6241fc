#include "levels/arcade/storeroom/flashlight.h"

#include <algorithm>

#include "scene/home_button.h"

namespace tt {
namespace {

constexpr double darkness_depth = -10;
constexpr double darkness_alpha = 0.9;
constexpr Colour night_blue = Colour::hex(0x1d1650);  // black would frighten
constexpr double radius = 90;
constexpr double body_reach = 60;    // how far a hider's body reaches beyond the point that the light looks at
constexpr double glide_divisor = 5;  // each frame it covers a fifth of the way left
constexpr double distance_to_target_for_trigger = 100;
constexpr double distance_to_number_for_trigger = 50;
constexpr double developer_dot = 5;  // the light's centre, shown with --developer

}  // namespace

Flashlight::Flashlight(Callback when_busy, Callback when_left_alone)
    : when_busy_(std::move(when_busy)), when_left_alone_(std::move(when_left_alone)) {
    depth = darkness_depth;
}

void Flashlight::on_create() {
    set_sprite(slot("spr_storeroom_beam"));
    fireflies_ = create<Backdrop>(screen_centre, depth - 1, slot("spr_storeroom_fireflies"));
    target_ = current_ = position;
    const auto home = find<HomeButton>();
    if (const auto button = home ? home->box() : std::nullopt) {
        home_corner_ = Vec2{button->right, button->bottom} + uniform(radius);
    }
}

void Flashlight::on_press() {
    held_ = true;
    when_busy_();
}

void Flashlight::on_global_release() {
    held_ = false;
    if (!locked_on_) when_left_alone_();
}

void Flashlight::on_update() {
    locked_on_ ? dwell_on_number() : search();
    each<Spider>([this](Spider& spider) { spider.notice_light(*this); });
    each<HidingNumber>([this](HidingNumber& number) { number.notice_light(*this); });
    keep_target_in_sight();
    current_ += (target_ - current_) / glide_divisor;
}

// Only a light that is slowing down finds a number, not one that sweeps past it.
void Flashlight::search() {
    if (held_) target_ = finger_at;
    const bool moving = !equal(current_.x, target_.x) && !equal(current_.y, target_.y);
    if (!moving || greater(distance(current_, target_), distance_to_target_for_trigger)) return;

    const auto number = nearest_hidden_number();
    if (!number || at_least(distance(current_, *number->hideout), distance_to_number_for_trigger)) return;
    locked_on_ = number;
    play_game_drop_success();
    when_busy_();
    destroy_all<VoiceSequence>();
    destroy_all<Voice>();
}

void Flashlight::dwell_on_number() {
    if (locked_on_->collected) return;
    target_ = *locked_on_->hideout;
    if (less(distance(current_, target_), distance_to_number_for_trigger)) {
        locked_on_->come_out(then([this] { locked_on_ = {}; }));
    }
}

void Flashlight::keep_target_in_sight() {
    target_ = clamp(target_, fit().rect().inset(uniform(radius)));
    if (target_.x >= home_corner_.x || target_.y >= home_corner_.y) return;
    if (target_.x < target_.y) {
        target_.y = home_corner_.y;
    } else {
        target_.x = home_corner_.x;
    }
}

// The dark lets a little of the room through but nothing of those who hide in it: they fade in as the light nears.
double Flashlight::shows(Vec2 place) const {
    return std::clamp((radius + body_reach - distance(current_, place)) / body_reach, 0.0, 1.0);
}

Ref<HidingNumber> Flashlight::nearest_hidden_number() const {
    const auto way_to = [this](const auto& number) { return distance(current_, *number->hideout); };
    Ref<HidingNumber> nearest;
    for (const auto& number : all<HidingNumber>()) {
        if (number->can_be_found() && (!nearest || way_to(number) < way_to(nearest))) nearest = number;
    }
    return nearest;
}

// The dark is a ring around the light, too wide for any view. The sprite softens its inner edge.
void Flashlight::on_draw(Canvas& canvas) {
    canvas.fill_ring({current_, radius, length(canvas.view().size())}, {night_blue, darkness_alpha});
    draw_as(canvas, current_, look());
    if (game().developer_aids()) canvas.fill_circle(current_, developer_dot, {Colour::hex(0x008000)});
}

}  // namespace tt
