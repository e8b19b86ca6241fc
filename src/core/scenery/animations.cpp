/*
 * Scenery that mostly runs itself. A one-shot works through a queue of animations and ends in its
 * callback, a backdrop draws a still under its own picture, and confetti plays a single burst.
 */
#include "core/scenery/animations.h"

#include <algorithm>

namespace tt {

void OneShotAnimation::on_create() {
    if (!shot_.sprite) {
        logging(game(), LogLevel::warning, "Error no sprite, destroying");
        // Going through finish() keeps the callback coming even without a sprite, so whoever waits
        // for it is not left hanging.
        return finish();
    }
    set_sprite(shot_.sprite);
    if (!shot_.skin_name.empty()) set_skin(shot_.skin_name);
    if (!shot_.animation_names.empty()) play_next();
}

void OneShotAnimation::on_animation_end() { shot_.animation_names.empty() ? finish() : play_next(); }

// The queue must not be empty. With "in" and "out", creation plays "in", its end plays "out", and
// the next end finds nothing left and finishes.
void OneShotAnimation::play_next() {
    play(shot_.animation_names.front());
    shot_.animation_names.pop_front();
}

void OneShotAnimation::finish() {
    if (!shot_.callback || shot_.callback_delay < 1) return call_back();
    hold_last_frame();
    hold_timer_.start(shot_.callback_delay);
}

void OneShotAnimation::call_back() {
    shot_.callback();
    destroy();
}

void Backdrop::on_create() {
    set_sprite(image_);
    if (has_animation("idle")) play("idle");
}

void Backdrop::on_draw(Canvas& canvas) {
    canvas.draw(back_image, position, {.scale = back_image_scale});
    safe_draw_self(canvas);
}

void Backdrop::cover_view() {
    if (!sprite()) return;
    const Vec2 needed = game().view.size() / sprite()->size();
    // The larger ratio leaves no gap: a 500 by 400 image in a 1000 by 600 view needs 2 and 1.5,
    // and at 2 it overlaps in height.
    scale = uniform(std::max(needed.x, needed.y));
}

void Confetti::on_create() {
    set_sprite(load_sprite("spr_confetti", "sd/misc/confetti.json"));
    if (with_sound_) play_sound(Sound::pop);
    play(anim_);
}

}  // namespace tt
