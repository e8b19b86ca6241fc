/*
 * Gives buttons their press behaviour: SqueezeButton clicks when its shrink-and-return animation
 * ends, HeldButton when the finger is released on it.
 */
#include "core/buttons/buttons.h"

#include <algorithm>

namespace tt {
namespace {

constexpr double squeeze_units_per_frame = 8.0 / 3;

}  // namespace

void Button::on_room_start() {
    if (snap_to_view_edge) align_ui(*this);
}

void SqueezeButton::on_press() {
    // One button in mid-squeeze blocks new presses on all of them, itself included.
    const auto buttons = all<SqueezeButton>();
    if (!visible ||
        std::ranges::any_of(buttons, [](const Ref<SqueezeButton>& button) { return button->is_squeezed(); }))
        return;
    if (clicks_aloud) play_click();
    const double mean_size = (size().x + size().y) / 2;
    if (squeeze_depth > 0) {
        shrink_per_frame_ = squeeze_depth / (squeeze_frames / 2.0);
    } else {
        // A 64x64 button shrinks by about 0.042 of its scale per frame; a button without size does
        // not shrink, which avoids dividing by zero.
        shrink_per_frame_ = mean_size > 0 ? squeeze_units_per_frame / mean_size : 0;
    }
    rest_scale_ = {scale.x, std::abs(scale.y)};
    squeeze_frame_ = 0;
}

// Counted in frames rather than by comparing scales, so that nothing done to the scale can keep it from ending.
void SqueezeButton::on_update() {
    if (!squeeze_frame_) return;
    const int step = ++*squeeze_frame_;
    scale = rest_scale_ * (1 - shrink_per_frame_ * std::min(step, squeeze_frames - step));
    if (step < squeeze_frames) return;
    // Cleared before the click, when the scale is back at rest, so on_click finds the squeeze
    // finished.
    squeeze_frame_.reset();
    on_click();
}

void HeldButton::on_press() {
    if (std::exchange(held_down, true)) return;
    play_click();
    show_pressed(true);
}

void HeldButton::on_update() {
    if (held_down) show_pressed(finger_over);
}

void HeldButton::on_release() {
    // on_global_release clears held_down, so a click depends on on_release coming first.
    if (held_down) on_click();
}

void HeldButton::on_global_release() {
    if (std::exchange(held_down, false)) show_pressed(false);
}

void PictureButton::set_sprites(const SpriteRef& up, const SpriteRef& down) {
    up_sprite = up;
    down_sprite = down;
    show_pressed(held_down && finger_over);
}

}  // namespace tt
