#include "levels/numbers/common/tracing/traced_number.h"

namespace tt {

void NumberLayer::on_draw(Canvas& canvas) { number_->draw_skin(canvas, skin_, shown); }

void TracedNumber::on_animation_end() { std::exchange(on_performed_, {})(); }

void TracedNumber::on_destroy() {
    for (const auto& layer : layers_) layer.destroy();
}

void TracedNumber::perform(std::string_view name, Callback on_end) {
    play(name);
    animation_speed = 1;
    on_performed_ = std::move(on_end);
}

void TracedNumber::hold_still() {
    play("idle");
    animation_speed = 0;
    mask_->clear();
}

void TracedNumber::laugh() const {
    const int number = journey().game_set;
    play_sound(Sound::number_laughs_0 + (number < 10 ? number : number - 10));
}

void TracedNumber::draw_skin(Canvas& canvas, std::string_view skin, Shown where) {
    if (!visible || where == Shown::nowhere) return;
    set_skin(skin);
    if (where == Shown::everywhere) return safe_draw_self(canvas);
    const Surface& passed = mask_->surface();
    const auto masked =
        where == Shown::where_traced ? canvas.with(WherePainted{passed}) : canvas.with(WhereUnpainted{passed});
    safe_draw_self(canvas);
}

}  // namespace tt
