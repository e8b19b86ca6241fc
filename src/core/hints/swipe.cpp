/*
 * Shows a swipe as two circles with arrows lighting up in turn between them, then a hand gliding
 * along. Each pass creates a fresh row of arrows, and the last arrow to go dark ends the pass and
 * starts the next. The hand sets off after the first pass, while the remaining passes go on. After
 * the last pass the circles fade, and their vanishing destroys the whole hint.
 */
#include "core/hints/swipe.h"

namespace tt {
namespace {

constexpr int pass_count = 3;
constexpr double arrow_spacing = 0.9;  // of the arrow's width
constexpr int frames_per_slot = 5;
constexpr int frames_lit = 5;
constexpr double light_step = 0.2;
constexpr double glide_speed = 20;
constexpr double arrowless_pass_frames = 20;

}  // namespace

// The wait grows with the slot: slot 1 waits 5 frames, slot 2 waits 10, so the light runs towards
// the end point.
SwipeArrow::SwipeArrow(int slot_number) : frames_left_(slot_number * frames_per_slot) { alpha = 0; }

void SwipeArrow::on_update() {
    if (stage_ == Stage::waiting && --frames_left_ <= 0) stage_ = Stage::rising;
    if (stage_ == Stage::rising) {
        alpha = approach(alpha, 1, light_step);
        if (alpha == 1) stage_ = Stage::lit;
        // Set on each rising frame, so the full count is there when the arrow becomes lit.
        frames_left_ = frames_lit;
    } else if (stage_ == Stage::lit && --frames_left_ <= 0) {
        stage_ = Stage::falling;
    }
    if (stage_ != Stage::falling) return;
    alpha = approach(alpha, 0, light_step);
    if (alpha > 0) return;
    // Set before the callback, so that it is called once; the callback may destroy this arrow
    // along with its row.
    stage_ = Stage::done;
    when_dark();
}

void SwipeHand::on_create() {
    // Keeps one swipe hint at a time. The older hands go before start_pass, because a hand's
    // on_destroy removes every SwipeArrow, not just its own.
    each<SwipeHand>([this](SwipeHand& other) {
        if (&other != this) other.destroy();
    });
    Base::on_create();
    set_frame(pressed_frame);
    circle_ = load_sprite("spr_swipe_circle", "sd/swipe_help/ellipse.png");
    arrow_ = load_sprite("spr_swipe_arrow", "sd/swipe_help/back_1.png");
    start_pass();
}

void SwipeHand::start_pass() {
    const int slots = static_cast<int>(distance(start_position, end) / (arrow_spacing * arrow_->width()));
    // The first and the last slot lie under the circles.
    Ref<SwipeArrow> arrow;
    // For 900 units and an arrow 100 wide there are 10 slots of 90; slots 1 to 8 get arrows, the
    // first at 15% of the way. With two slots or fewer there are none.
    for (int slot_number = 1; slot_number < slots - 1; ++slot_number) {
        arrow = create<SwipeArrow>(lerp(start_position, end, (slot_number + 0.5) / slots), depth + 1, slot_number);
        arrow->set_sprite(arrow_);
        arrow->angle = direction_to(start_position, end);
        arrow->scale = scale;
    }
    if (arrow) {
        // The loop leaves the last arrow here. It waits longest and so goes dark last, which makes
        // it the one to end the pass.
        arrow->when_dark = then(&SwipeHand::end_pass);
    } else {
        // With no arrow to report back, a timer ends the pass; otherwise the hint would never
        // finish.
        arrowless_pass_timer_.start(arrowless_pass_frames);
    }
}

void SwipeHand::end_pass() {
    destroy_all<SwipeArrow>();
    if (++passes_ == 1) gliding_ = Glide::appearing;
    if (passes_ < pass_count) start_pass();
}

void SwipeHand::on_update() {
    move_hand();
    circle_alpha_ = approach(circle_alpha_, passes_ < pass_count ? 1 : 0, fade_step);
    // Zero is reached just after the last pass, since the line above has already raised the value
    // on the first update.
    if (circle_alpha_ == 0) destroy();
}

void SwipeHand::move_hand() {
    if (gliding_ == Glide::done) alpha = approach(alpha, 0, fade_step);
    if (gliding_ != Glide::appearing) return;
    alpha = approach(alpha, 1, fade_step);
    // The glide waits until the hand is fully visible, and the change of stage makes it start
    // once.
    if (alpha < 1) return;
    gliding_ = Glide::moving;
    follow_smooth_path(glide_speed, {end});
}

void SwipeHand::on_draw(Canvas& canvas) {
    for (const Vec2 point : {start_position, end}) {
        canvas.draw(circle_, point, {.scale = scale, .angle = angle, .alpha = circle_alpha_});
    }
    safe_draw_self(canvas);
}

}  // namespace tt
