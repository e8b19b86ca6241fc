/*
 * Shows one language as a flag whose look tells whether it can be chosen now. A loaded pack or a
 * network connection gives it full colour, with a badge for a needed download or for the current
 * language; otherwise it is grey under an offline mark. The owner sets online and blink after
 * creation, while on_create works out the rest.
 */
#include "localisation/lang_button.h"

#include "localisation/no_internet.h"
#include "localisation/pack_state.h"

namespace tt {
namespace {

constexpr double blink_step = 0.025;
constexpr double halo_scale = 1.04;
constexpr Vec2 badge_inset{30, 25};

}  // namespace

void FlagButton::on_create() {
    const std::string stem = "sd/menu_assets/lang/btn_lang_" + locale;
    set_sprites(load_sprite(flag_slot(locale), stem + ".png"),
                load_sprite(flag_slot(locale) + "_p", stem + "_push.png"));
    const SpriteRef placeholder = state<Sprites>().placeholder_sprite();
    // A language that lacks either picture gets no button at all, rather than one showing the
    // placeholder.
    if (up_sprite == placeholder || down_sprite == placeholder) return destroy();

    scale = uniform(flag_scale);
    selected = locale == settings().language;
    loaded = state<PackState>().can_speak(locale);
}

void FlagButton::on_press() {
    if (!exists<NoNetworkNotice>()) Base::on_press();
}

void FlagButton::on_draw(Canvas& canvas) {
    if (blink) draw_halo(canvas);
    if (loaded || online) {
        // The flags are what the room waits for, and it has no hint: they breathe until one is held.
        draw_as(canvas, position, touch_enabled && !held_down ? breathing_look() : look());
        if (!loaded) draw_badge(canvas, Picture::download_badge, 0.3);
        if (loaded && selected) draw_badge(canvas, Picture::selected_badge, 0.5);
        return;
    }
    {
        // The inner block ends the grey before the offline mark is drawn, so the mark keeps its
        // colours.
        const auto grey = canvas.with(Desaturate{});
        safe_draw_self(canvas);
    }
    canvas.draw(picture(Picture::offline_mark), position, {.alpha = 0.6});
}

void FlagButton::draw_halo(Canvas& canvas) {
    blink_pos_ += blink_step;
    // The strength falls from 1 to 0 at the halfway point and climbs back. A position of 1.025
    // wraps to -0.025, which would give 1.05, hence the cap at 1.
    if (greater(blink_pos_, 1)) blink_pos_ = 1 - blink_pos_;
    const double strength = std::min(1.0, std::abs(2 * blink_pos_ - 1));
    draw_as(canvas, position, {.scale = scale * halo_scale, .colour = black, .alpha = strength});
}

void FlagButton::draw_badge(Canvas& canvas, Picture badge, double badge_scale) const {
    canvas.draw(picture(badge), position + size() / 2 - badge_inset, {.scale = uniform(badge_scale)});
}

}  // namespace tt
