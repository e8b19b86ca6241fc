/*
 * Plays a jump as an animation that carries the number while its position stays put. After leap(),
 * on_update() watches for the frames of the smoke, the new skin and the landing.
 * stand_where_landed() then moves the position, and has to be called before the next leap.
 */
#include "levels/arcade/jumps/leaping_number.h"

namespace tt {
namespace {

constexpr int last_jump_from = 8;  // to 10, whose two digits need a jump of their own
// Frames of a jump.
constexpr double puffs = 18;
constexpr double changes = 20;
constexpr double lands = 30;
constexpr double puff_sound_from = 4;  // seconds into it

std::string skin_of(int number) { return "skin_" + std::to_string(number); }

}  // namespace

void LeapingNumber::on_create() {
    set_sprite(slot("spr_number"));
    set_skin(skin_of(shown_));
    play("idle_hi");
    // A random start within the first third keeps the two numbers from moving in step.
    set_frame(random().between(0, frame_count() / 3));
}

void LeapingNumber::leap(Callback on_landing) {
    on_landing_ = std::move(on_landing);
    play(shown_ == last_jump_from ? "jump_9_to_10" : "jump");
    watching_jump_ = true;
}

void LeapingNumber::on_update() {
    if (!watching_jump_) return;
    if (crossed_frame(puffs)) puff();
    if (crossed_frame(changes)) set_skin(skin_of(shown_ + 2));
    if (crossed_frame(lands)) {
        // Cleared before the callback, which may then start another leap.
        watching_jump_ = false;
        shown_ += 2;
        on_landing_();
    }
}

void LeapingNumber::puff() {
    if (exists<SmokePuff>()) return;
    create<SmokePuff>(position, depth - 1);
    play_sound(Sound::arrival_and_puff, {.from = puff_sound_from});
}

void LeapingNumber::on_animation_end() {
    if (animation() == "idle_hi")
        play("idle");
    else if (animation() == "jump")
        play("idle_after_jump");
    else if (animation() == "jump_9_to_10")
        play("idle_after_jump_10");
}

void LeapingNumber::stand_where_landed() {
    position.x += 2 * step;
    // Read before play(), so that idle goes on from the same frame.
    const double frame_now = frame();
    play("idle");
    set_frame(frame_now);
}

void SmokePuff::on_create() {
    set_sprite(slot("spr_smoke"));
    play("action");
}

}  // namespace tt
