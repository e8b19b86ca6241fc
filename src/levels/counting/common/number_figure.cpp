/*
 * Shows a count as a picture that can fade and jump. The fade functions only set a target, and
 * on_update() moves alpha towards it by 0.025 a frame.
 */
#include "levels/counting/common/number_figure.h"

namespace tt {
namespace {

constexpr double fade_step = 0.025;

}  // namespace

void NumberFigure::on_update() {
    alpha = approach(alpha, target_alpha_, fade_step);
    // The callback is taken out before it is called, so it runs once although alpha may stay at 0
    // for many frames.
    if (alpha == 0) std::exchange(when_gone_, {})();
}

void NumberFigure::on_animation_end() {
    // Goes back to idle only after a jump; the end of any other animation changes nothing.
    if (std::exchange(celebrating_, false)) play("idle");
}

void NumberFigure::celebrate() {
    play("action");
    celebrating_ = true;
}

void NumberFigure::show(int value) {
    value_ = value;
    set_sprite(slot(pictures_ + std::to_string(value)));
    scale = uniform(value == 10 ? size_ / 2 : size_);  // the 10 is drawn twice as large as the others
}

void NumberFigure::fade_in() {
    alpha = 0;
    target_alpha_ = 1;
    when_gone_ = {};
}

void NumberFigure::fade_out(Callback when_gone) {
    target_alpha_ = 0;
    when_gone_ = std::move(when_gone);
}

}  // namespace tt
