/*
 * Implements the bubbles, the toy under them and the sheet behind. A bubble moves one way through
 * three states: untouched, bursting (touch_enabled is off) and blown, and tells its owner through
 * when_pressed and when_blown. The toy drives the size of all the bubbles from its own animation,
 * so they give in step with it.
 */
#include "levels/numbers/popit_iron/popit_pieces.h"

#include <algorithm>

namespace tt {
namespace {

constexpr double bubble_scale = 0.9;
constexpr double bubble_scale_of_ten = 0.8;
constexpr double bubble_squeeze = 0.1;
constexpr std::array sheet_skins{"blue", "bluegreen", "green", "pink"};
constexpr Colour link_ink = Colour::hex(0xff0000);

std::string asset(const std::string& file) { return "sd/popit_iron_assets/" + file; }

}  // namespace

void Bubble::on_create() {
    set_sprite(load_sprite("spr_popit_iron_bubble", asset("popit_pupka.json")));
    set_skin("pup_" + std::to_string(number_));
    play("blast_1");
    // Holds the burst animation at its start, which shows the bubble whole until on_press() lets
    // it run.
    animation_speed = 0;
    squeeze(0);
}

void Bubble::on_press() {
    depth = bursting_depth;  // and above those that burst before it
    // Disabled bubbles are the ones pressed earlier, so the third press gets -3 - 2 = -5. Its own
    // touch is switched off only afterwards, or it would count itself.
    each<Bubble>([&](const Bubble& other) { depth -= other.touch_enabled ? 0 : 1; });
    touch_enabled = false;
    animation_speed = 1;
    vibrate_in_pattern("0,16,16,8");
    play_sound(Sound::bubble_pops);
    when_pressed();
}

void Bubble::on_animation_end() {
    // A blown bubble gets here again when its sparkle ends.
    if (blown) return hold_last_frame();
    if (touch_enabled) return;
    hold_last_frame();
    depth = resting_depth;
    blown = true;
    when_blown();
}

void Bubble::on_draw(Canvas& canvas) {
    Base::on_draw(canvas);
    if (game().developer_aids()) draw_links(canvas);
}

void Bubble::draw_links(Canvas& canvas) const {
    each<Bubble>([&](const Bubble& other) {
        if (other.stroke_index == stroke_index && std::ranges::count(nodes, other.index) > 0)
            canvas.line(position, other.position, {link_ink});
    });
}

void Bubble::squeeze(double share) {
    scale = uniform((number_ == 10 ? bubble_scale_of_ten : bubble_scale) - bubble_squeeze * share);
}

bool Bubble::leads_to(const Bubble& next) const {
    // Looks the other way from draw_links(): this bubble's index is sought in the neighbour list
    // of `next`.
    return stroke_index == next.stroke_index && std::ranges::count(next.nodes, index) > 0;
}

void PopItToy::on_update() {
    // The sine goes from 0 to 1 at mid-animation and back, so a bubble of scale 0.9 shrinks to 0.8
    // and recovers. The max() avoids dividing by zero for an animation without frames.
    const double share = animation() == "action" ? std::sin(pi * frame() / std::max(1, frame_count())) : 0;
    each<Bubble>([&](Bubble& bubble) { bubble.squeeze(share); });
}

void PopItToy::show(int number) {
    number_ = number;
    const std::string digit = std::to_string(number);
    set_sprite(load_sprite("spr_popit_iron_number_" + digit, asset("popit_cifra_" + digit + ".json")));
}

void PopItToy::pulse() {
    // Quick presses do not restart a pulse that is still running.
    if (animation() != "action") play("action");
}

void BubbleSheet::on_create() {
    set_sprite(load_sprite("spr_popit_iron_bubble_canvas", asset("raspakovka_plenka.json")));
    set_skin(random().pick(sheet_skins));
}

void BubbleSheet::ripple() {
    if (animation() != "blast_1") play("blast_1");
}

}  // namespace tt
