/*
 * Draws a board with its rope and turns the board's animation into single swings: it stands at
 * speed 0 until swing() sets it going.
 */
#include "levels/counting/common/hanging_sign.h"

namespace tt {
namespace {

constexpr double sign_scale = 0.9;
constexpr double swing_speed = 2;

}  // namespace

void HangingSign::on_create() {
    // The slots and skins count from 1, so SumPlace::right, which is 1, takes "spr_rope_2" and
    // "2_sign".
    const std::string variant = std::to_string(static_cast<int>(place_) + 1);
    rope_ = slot("spr_rope_" + variant);
    set_sprite(slot("anim_sign"));
    set_skin(variant + "_sign");
    scale = uniform(sign_scale);
    animation_speed = 0;
}

void HangingSign::swing() { animation_speed = swing_speed; }

void HangingSign::on_animation_end() {
    // Stops after one run. The old speed tells whether it was swinging, so when_at_rest is called
    // once for each swing.
    if (std::exchange(animation_speed, 0) != 0) when_at_rest();
}

void HangingSign::on_draw(Canvas& canvas) {
    canvas.draw(rope_, rope_point_, {.scale = scale});
    safe_draw_self(canvas);
}

}  // namespace tt
