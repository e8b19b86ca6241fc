/*
 * Moves and animates the actors of the cooking level, which tell the controller of their progress
 * through callbacks. A piece goes through two phases, dragging and then flying into the pot, and
 * into_pot_ tells them apart. The knife and the squirrel each play one action, return to idle and
 * then call back.
 */
#include "levels/arcade/cooking/kitchen_things.h"

#include <algorithm>
#include <array>
#include <string>

namespace tt {
namespace {

constexpr DragRules piece_drag{.speed = 20, .held_depth = -3, .margin = 10, .corner_margin = 5};
constexpr double smallest_in_flight = 0.5;  // of its size, as it reaches the pot
constexpr double plop_from = 3.7;           // seconds into the sound
constexpr double cuts_at = 27;
constexpr int highest_count = 4;
constexpr std::array cheers{Streamed::squirrel_cheers_1, Streamed::squirrel_cheers_2, Streamed::squirrel_cheers_3};

}  // namespace

VegetablePiece::VegetablePiece(SpriteRef picture, Hooks hooks)
    : DragPiece(piece_drag), picture_(std::move(picture)), hooks_(std::move(hooks)) {}

void VegetablePiece::on_update() {
    // The scale falls evenly from 1 to 0.5 along the path; halfway it is 0.75.
    if (into_pot_ && path_run) scale = uniform(1 - (1 - smallest_in_flight) * path_run->share);
    DragPiece::on_update();
}

void VegetablePiece::on_dropped(bool hit) {
    if (!hit) {
        hooks_.on_miss();
        return play_game_drop_failure();
    }
    // A hit means that landing_place has a value. It is stored because the controller later frees
    // this slot by its x.
    slot_ = *landing_place();
    hooks_.on_hit();
    play_game_drop_success();
}

void VegetablePiece::fly_into_pot(Vec2 over, Vec2 pot) {
    // From here on the path's end means the pot, not a return or a landing.
    into_pot_ = true;
    touch_enabled = false;
    follow_smooth_path(rules.speed, {over, pot});
}

void VegetablePiece::on_path_end() {
    if (!into_pot_) return DragPiece::on_path_end();
    // Full volume: the plop is quiet in its file.
    play_sound(Sound::soaping, {.from = plop_from});
    destroy();
}

void Knife::on_create() {
    set_sprite(slot("spr_knife"));
    play("idle");
}

void Knife::cut(Callback on_cut, Callback on_done) {
    on_cut_ = std::move(on_cut);
    on_done_ = std::move(on_done);
    play("action");
    watching_ = true;
}

void Knife::on_update() {
    if (!watching_ || !crossed_frame(cuts_at)) return;
    // Cleared before the call, so on_cut_ runs once per cut.
    watching_ = false;
    on_cut_();
}

void Knife::on_animation_event(std::string_view name) {
    if (name == "chop") play_sound(Sound::knife_chops);
}

void Knife::on_animation_end() {
    // The idle animation's ends come here too and must not call on_done_.
    if (animation() != "action") return;
    play("idle");
    on_done_();
}

// She cooks in white, whichever costume the child chose, so the kitchens' lists name that costume's front view.
void CookSquirrel::on_create() {
    set_sprite(slot("spr_squirrel"));
    set_skin("skin_13");
    play("idle");
}

void CookSquirrel::cheer(Callback on_done) {
    on_done_ = std::move(on_done);
    play("action_happy");
    // The draw is 1 to 3, shifted to the array's 0 to 2.
    play_sound(cheers[random().between(1, 3) - 1], {.gain = 0.3});
}

void CookSquirrel::on_animation_end() {
    if (animation() != "action_happy") return;
    play("idle");
    on_done_();
}

void CountDigit::show(int count) {
    // Keeping the frame lets the new digit carry on the animation where the old one was.
    const double frame_now = frame();
    set_sprite(slot("spr_num_" + std::to_string(std::clamp(count, 0, highest_count))));
    play("idle");
    set_frame(frame_now);
}

}  // namespace tt
