#include "core/scenery/animations.h"

#include <algorithm>

namespace tt {

void disposable_animation::on_create() {
    if (!shot_.sprite) {
        logging(game(), LogLevel::warning, "Error no sprite, destroying");
        return finish();
    }
    safe_sprite_index(shot_.sprite);
    if (!shot_.skin_name.empty()) set_skin(shot_.skin_name);
    if (!shot_.anim_names.empty()) play_next();
}

void disposable_animation::on_animation_end() { shot_.anim_names.empty() ? finish() : play_next(); }

void disposable_animation::play_next() {
    play(shot_.anim_names.front());
    shot_.anim_names.pop_front();
}

void disposable_animation::finish() {
    if (!shot_.callback || shot_.callback_delay < 1) return call_back();
    hold_last_frame();
    hold_timer_.start(shot_.callback_delay);
}

void disposable_animation::call_back() {
    shot_.callback();
    destroy();
}

void g_background::on_create() {
    safe_sprite_index(image_);
    if (has_animation("idle")) play("idle");
}

void g_background::on_draw(Canvas& canvas) {
    canvas.draw(back_image, position, {.scale = back_image_scale});
    safe_draw_self(canvas);
}

void g_background::cover_view() {
    if (!sprite()) return;
    const Vec2 needed = game().view.size() / sprite()->size();
    scale = uniform(std::max(needed.x, needed.y));
}

void confetti::on_create() {
    safe_sprite_index(sprite_load("spr_confetti", "sd/misc/confetti.json"));
    if (play_snd_) snd(Sound::pop);
    play(anim_);
}

}  // namespace tt
