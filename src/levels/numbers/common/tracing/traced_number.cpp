/*
 * Draws one skeleton in several skins, each shown whole, not at all, or cut by the mask of what
 * has been traced. The layers hold no pose: they call back into the number, which switches its
 * skin and draws itself.
 */
#include "levels/numbers/common/tracing/traced_number.h"

namespace tt {
namespace {

constexpr std::string_view waiting_animation = "wait";
constexpr int waiting_track = 1;  // the pose of the first stays still, for the trace fits it

}  // namespace

void NumberLayer::on_draw(Canvas& canvas) { number_->draw_skin(canvas, skin_, shown); }

// The callback is emptied before it runs, so it may call perform() and set a new one.
void TracedNumber::on_animation_end() { std::exchange(on_performed_, {})(); }

void TracedNumber::on_destroy() {
    for (const auto& layer : layers_) layer.destroy();
}

void TracedNumber::on_update() {
    SkeletonPlayer& player = skeleton();
    // hold_still() sets the animation speed to 0, so the waiting track is moved on by hand, a
    // frame at a time.
    if (!player.animation(waiting_track).empty()) player.set_frame(player.frame(waiting_track) + 1, waiting_track);
}

void TracedNumber::perform(std::string_view name, Callback on_end) {
    skeleton().clear_track(waiting_track);
    play(name);
    animation_speed = 1;
    on_performed_ = std::move(on_end);
}

void TracedNumber::hold_still() {
    play("idle");
    animation_speed = 0;
    if (has_animation(waiting_animation)) skeleton().set_animation(waiting_animation, waiting_track);
    mask_->clear();
}

void TracedNumber::strip_layers() {
    for (const auto& layer : layers_) {
        if (layer) layer->shown = Shown::nowhere;
    }
}

void TracedNumber::laugh() const {
    // The teens share the laughs of their last digit: 13 laughs as 3.
    const int number = journey().game_set;
    play_sound(Sound::number_laughs_0 + (number < 10 ? number : number - 10));
}

void TracedNumber::draw_skin(Canvas& canvas, std::string_view skin, Shown where) {
    if (!visible || where == Shown::nowhere) return;
    set_skin(skin);
    if (where == Shown::everywhere) return safe_draw_self(canvas);
    const Surface& passed = mask_->surface();
    // The guard must outlive the drawing below, hence the named variable.
    const auto masked =
        where == Shown::where_traced ? canvas.with(WherePainted{passed}) : canvas.with(WhereUnpainted{passed});
    safe_draw_self(canvas);
}

}  // namespace tt
