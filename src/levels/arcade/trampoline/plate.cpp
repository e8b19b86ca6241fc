#include "levels/arcade/trampoline/plate.h"

namespace tt {
namespace {

constexpr Vec2 plate_scale{0.52, 0.4};
constexpr double frames_before_count = 2;
constexpr int redraws = 5;

// Two rows of five, the top row first.
constexpr double nut_spacing = 55;
constexpr double row_offset = 40;
constexpr int nuts_per_row = 5;
constexpr double nut_scale = 0.3;
constexpr double nut_angle = 330;

}  // namespace

void NutPlate::on_create() {
    set_sprite(slot("spr_btn"));
    scale = plate_scale;
    count_timer_.start(frames_before_count);
}

void NutPlate::take_count() { nuts_ = right ? asked_ : other_count(); }

// Any count but the one asked for; should chance keep hitting it, a neighbour.
int NutPlate::other_count() const {
    int count = random().between(1, most_nuts);
    for (int redraw = 0; redraw < redraws && count == asked_; ++redraw) count = random().between(1, most_nuts);
    if (count != asked_) return count;
    logging(game(), LogLevel::warning, "bad rng");
    return asked_ + 1 == most_nuts ? asked_ - 1 : asked_ + 1;
}

void NutPlate::on_press() { on_tap_(right); }

void NutPlate::leave() {
    leaving_ = true;
    touch_enabled = false;
}

// The dim fades in drawing, so a plate that is to go goes once its picture has faded, with or without a window.
void NutPlate::on_draw(Canvas& canvas) {
    const double fade = fade_();
    if (leaving_ && fade <= 0) return destroy();
    Look look = waiting_look();
    look.alpha = fade;
    draw_as(canvas, position, look);
    const SpriteRef nut = slot("spr_nut");
    for (int i = 0; i < nuts_; ++i) {
        const Vec2 place{nut_spacing * (i % nuts_per_row - 2), i < nuts_per_row ? -row_offset : row_offset};
        canvas.draw(nut, position + place, {.scale = uniform(nut_scale), .angle = nut_angle});
    }
}

}  // namespace tt
