/*
 * Three ways to veil the view. A snapshot fade loses opacity with each draw, a colour fade rises
 * and falls with each update and calls back in between, and a panel blurs and tints its own
 * rectangle. Both fades destroy themselves when their opacity reaches exactly 0.
 */
#include "core/overlays/fades.h"

namespace tt {
namespace {

constexpr double blur_units_per_brad = 3;

}  // namespace

SnapshotFade::SnapshotFade(Still taken) : taken_(taken) {
    depth = fade_depth;
    persistent = true;
    visible = false;
}

void SnapshotFade::on_create() {
    if (taken_ == Still::now) snapshot_ = game().graphics.snapshot();
}

void SnapshotFade::on_room_start() {
    // The still persists through rooms, so the second test keeps a later room start from replacing
    // the picture.
    if (taken_ == Still::at_next_room && !snapshot_) snapshot_ = game().graphics.snapshot();
}

void SnapshotFade::on_draw(Canvas& canvas) {
    // Fading is part of drawing, so a hidden still loses nothing while it waits. From full
    // opacity, 0.15 a frame takes seven draws.
    alpha = approach(alpha, 0, fade_per_frame);
    canvas.draw_stretched(snapshot_, canvas.view(), {.alpha = alpha});
    if (alpha == 0) destroy();
}

void snapshot_fade(Game& game, double fade_step) {
    const auto fade = game.create<SnapshotFade>(game.view.centre());
    // The constructor hides the still until a room ends; here no room ends, so it has to be shown
    // at once.
    fade->visible = true;
    fade->fade_per_frame = fade_step;
}

ColourFader::ColourFader(Callback when_covered, const ColourFade& fade)
    : when_covered_(std::move(when_covered)), fade_(fade) {
    depth = fade_depth;
    colour = fade.colour;
    alpha = 0;
}

void ColourFader::on_update() {
    if (!covering_) {
        alpha = approach(alpha, 0, fade_.speed_out);
        if (alpha == 0) destroy();
    } else if (alpha < 1) {
        alpha = approach(alpha, 1, fade_.speed_in);
    } else {
        // Reached one update after alpha became 1, so the full cover can be drawn before the
        // callback changes the scene.
        covering_ = false;
        when_covered_();
    }
}

void colour_fade(Game& game, Callback when_covered, const ColourFade& fade) {
    game.create<ColourFader>({}, {}, std::move(when_covered), fade);
}

void BlurredPanel::on_draw(Canvas& canvas) {
    const Rect area = Rect::at(position, {width, height});
    if (blur_strength > 0) canvas.blur(area, blur_strength * blur_units_per_brad);
    canvas.fill_rect(area, {colour, alpha});
}

}  // namespace tt
