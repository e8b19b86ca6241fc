/*
 * Lays out the menu's bottom buttons and handles their clicks. Two buttons that scroll the
 * carousel are there in any case, while the hub and watering buttons depend on the shop's and the
 * daily reward's state. The number of buttons is settled first, because the row is centred and
 * each place depends on it. Clicks are ignored while the menu is covered.
 */
#include "shell/menu/bottom_row.h"

#include "core/buttons/buttons.h"
#include "core/utilities.h"
#include "hub/daily/daily.h"
#include "hub/invitation/invitation.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"
#include "scene/room_change.h"
#include "shell/menu/carousel.h"
#include "shell/menu/popups.h"

namespace tt {
namespace {

constexpr double row_depth = -10;
constexpr double switch_scale = 0.5;
constexpr double gap = 20;
constexpr double bottom_margin = 10;

// Scrolls the carousel to the furthest open level of its track.
class ScrollToTrackButton : public FrameButton {
    OBJECT_TYPE(ScrollToTrackButton, FrameButton, "btn_scroll_carousel");

    explicit ScrollToTrackButton(Track section) : section_(section) {}

    void on_create() override {
        set_sprite(picture(Picture::track_switch));
        scale = uniform(switch_scale);
        // The track picture holds the art of both buttons: numbers starts at frame 2, counting at
        // frame 0. It must be set before show_pressed() picks a frame.
        start_index = section_ == Track::numbers ? 2 : 0;
        show_pressed(false);
    }

    void on_click() override {
        if (is_menu_covered(game())) return;
        const auto& progress = state<Progress>();
        journey().menu_switch = section_;
        // The number picker's card stands apart, at the far end of the other track.
        const Room furthest = progress.level_at(section_);
        const auto carousel = find<Carousel>();
        // When the furthest level is the number picker, the carousel goes to the card of the
        // numbers outro instead, which keeps it within the chosen track.
        const int card = carousel->index_of(furthest == Room::dance_picker ? Room::numbers_outro : furthest);
        if (!carousel->is_at(card)) carousel->scroll_to(card);
        metrics().send_prefixed("bottom_menu", {section_ == Track::numbers ? "digits" : "calc"});
    }

private:
    Track section_;
};

class HubButton : public PictureButton {
    OBJECT_TYPE(HubButton, PictureButton, "btn_go_to_hub");

    void on_create() override {
        set_sprites(slot("spr_btn_go_to_hub"),
                    load_sprite("spr_btn_go_to_hub_pressed", "sd/menu_assets/menu_btns/btn_go_to_hub_pressed.png"));
    }

    void on_click() override {
        if (is_menu_covered(game())) return;
        // An open invitation takes the click over, so neither the event nor the shop source below
        // is set here.
        if (const auto invitation = find<ShopInvitation>()) return invitation->accept();
        metrics().send_prefixed("bottom_menu", {"shop"});
        state<ShopVisit>().shop_enter_source = "bottom_menu_button";
        change_room(game(), Room::hub);
    }
};

class WateringButton : public PictureButton {
    OBJECT_TYPE(WateringButton, PictureButton, "btn_daily_watering");

    void on_create() override {
        set_sprites(
            load_sprite("spr_btn_daily_reward_up", "sd/menu_assets/menu_btns/btn_daily_watering.png"),
            load_sprite("spr_btn_daily_reward_down", "sd/menu_assets/menu_btns/btn_daily_watering_pressed.png"));
    }

    void on_click() override {
        if (!is_menu_covered(game())) change_room(game(), Room::daily_watering);
    }
};

std::vector<Vec2> row_places(Game& game, int buttons) {
    const SpriteRef art = game.state<Sprites>().picture(Picture::track_switch);
    const double width = art ? art->width() * switch_scale : 0;
    // The width is used as the height too. Art 200 wide is drawn at 100, so three buttons need 3 *
    // 100 + 2 * 20 = 340, and their centre lies 60 above the bottom.
    const Vec2 size{buttons * width + (buttons - 1) * gap, width};
    const Vec2 centre{screen_centre.x, ref_height - width / 2 - bottom_margin};
    return pos_in_rect(Rect::at(centre - size / 2, size), buttons, 1);
}

}  // namespace

void create_bottom_row(Game& game) {
    const bool hub_due = game.state<Shop>().hub_tutorial_stage() != HubTutorial::showroom_due;
    const bool watering_due = game.state<Daily>().watering_due;
    // Each flag adds 0 or 1, giving two to four places.
    const std::vector<Vec2> places = row_places(game, 2 + hub_due + watering_due);

    game.create<ScrollToTrackButton>(places[0], row_depth, Track::numbers);
    game.create<ScrollToTrackButton>(places[1], row_depth, Track::counting);
    if (hub_due) game.create<HubButton>(places[2], row_depth);
    // The last place is index 3 beside a hub button and index 2 without one, so back() fits both
    // cases.
    if (watering_due) game.create<WateringButton>(places.back(), row_depth);
}

}  // namespace tt
