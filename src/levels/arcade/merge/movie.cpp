/*
 * Plays two animations in turn, baking and then eating, with sounds set off as the animation
 * crosses given frames. `eating_` tells which of the two is running, and `ended_` silences every
 * handler once `end` has called `on_end_`.
 */
#include "levels/arcade/merge/movie.h"

#include <array>

namespace tt {
namespace {

constexpr double oven_gain = 0.5;
constexpr double oven_fade_ms = 300;

// The dish goes into the oven and the door shuts.
constexpr std::array<double, 2> baking_marks{70, 117};
constexpr double plop_at = 3.7;  // seconds into the sound
constexpr double plop_gain = 1;  // asked for louder, which is as loud as it goes

constexpr double gasp_mark = 25;
constexpr std::array<double, 2> bite_marks{60, 100};
constexpr int recipe_eaten_silently = 5;  // juice is sipped
constexpr double last_movie_cut = 125;
constexpr double eating_gain = 0.5;
constexpr double eating_stretch = 1.01;

}  // namespace

void KitchenMovie::on_create() {
    set_sprite(slot("spr_movie"));
    play("action");
    // Started silent so that the gain can fade up to 0.5 instead of cutting in.
    oven_ = play_sound(Streamed::oven, {.loop = true, .gain = 0});
    audio().set_gain(oven_, oven_gain, oven_fade_ms);
}

void KitchenMovie::on_update() {
    if (ended_) return;
    if (eating_) return hear_eating();
    hear_baking();
}

void KitchenMovie::hear_baking() {
    for (const double mark : baking_marks) {
        if (crossed_frame(mark)) play_sound(Sound::soaping, {.gain = plop_gain, .from = plop_at});
    }
}

void KitchenMovie::hear_eating() {
    if (crossed_frame(gasp_mark)) play_sound(Streamed::squirrel_gasps, {.gain = eating_gain});
    for (const double mark : bite_marks) {
        if (recipe_ == recipe_eaten_silently || !crossed_frame(mark)) continue;
        // A new bite cuts off the one before, so the two never sound together.
        audio().stop(chewing_);
        chewing_ = play_sound(Streamed::eating, {.gain = eating_gain});
    }
    if (last_ && crossed_frame(last_movie_cut)) end();
}

void KitchenMovie::on_animation_end() {
    // The last movie ends at frame 125, before its animation does; this keeps a later animation
    // end from calling `on_end_` twice.
    if (ended_) return;
    if (eating_) return end();
    audio().set_gain(oven_, 0, oven_fade_ms);
    eating_ = true;
    set_sprite(slot("spr_movie2"));
    play("action_" + std::to_string(recipe_));
    scale.x = eating_stretch;
}

void KitchenMovie::end() {
    ended_ = true;
    animation_speed = 0;
    audio().stop(chewing_);
    on_end_();
}

}  // namespace tt
