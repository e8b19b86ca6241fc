#include "core/overlays/fades.h"

namespace tt {
namespace {

constexpr double blur_units_per_brad = 3;

}  // namespace

scTrans_f::scTrans_f() {
    depth = fade_depth;
    persistent = true;
    visible = false;
}

void scTrans_f::on_draw(Canvas& canvas) {
    alpha = approach(alpha, 0, fade_vol);
    canvas.draw_stretched(snapshot_, canvas.view(), {.alpha = alpha});
    if (alpha == 0) destroy();
}

void trans_fade(Game& game, double fade_step) {
    const auto fade = game.create<scTrans_f>(game.view.centre());
    fade->visible = true;
    fade->fade_vol = fade_step;
}

col_fader::col_fader(Callback when_covered, const ColourFade& fade)
    : when_covered_(std::move(when_covered)), fade_(fade) {
    depth = fade_depth;
    colour = fade.colour;
    alpha = 0;
}

void col_fader::on_update() {
    if (!covering_) {
        alpha = approach(alpha, 0, fade_.speed_out);
        if (alpha == 0) destroy();
    } else if (alpha < 1) {
        alpha = approach(alpha, 1, fade_.speed_in);
    } else {
        covering_ = false;
        when_covered_();
    }
}

void col_fade(Game& game, Callback when_covered, const ColourFade& fade) {
    game.create<col_fader>({}, {}, std::move(when_covered), fade);
}

void blur_rect::on_draw(Canvas& canvas) {
    const Rect area = Rect::at(position, {width, height});
    if (brad > 0) canvas.blur(area, brad * blur_units_per_brad);
    canvas.fill_rect(area, {colour, alpha});
}

}  // namespace tt
