/*
 * Runs the button that closes a shop and the round buttons that lead out of the hub. A round
 * button's `choice`, fixed when it is made, settles both its picture and where it leads. Play and
 * the cafe open whatever the squirrel's hunger, while the showroom and the furniture need it fed.
 * Play also sends the visit's events before it changes to a level.
 */
#include "hub/common/hub_buttons.h"

#include <fmt/format.h>

#include "hub/common/fading.h"
#include "hub/common/shop_watchers.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"
#include "progress/tracks.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr double close_button_width = 100;

}  // namespace

void ShopCloseButton::on_create() {
    track_back_key = true;
    held_on_screen = true;
    snap_to_view_edge = false;
    set_sprite(picture(Picture::close_cross));
    if (sprite()) scale = uniform(close_button_width / sprite()->width());
    align_ui(*this);
}

void ShopCloseButton::on_update() {
    HeldButton::on_update();
    fade_step(*this, fade);
}

void ShopCloseButton::on_back_key() {
    if (!exists<ShopTutorial>()) on_click();
}

void ShopCloseButton::on_click() {
    // `when_clicked` replaces all the rest, so no tutorial is asked then. Otherwise the first
    // tutorial to answer true keeps the child in the shop.
    if (when_clicked) return when_clicked();
    for (const auto& tutorial : all<ShopTutorial>()) {
        if (tutorial && tutorial->take_close_press()) return;
    }
    change_room(game(), Room::hub);
}

int fork_picture(int fullness) {
    constexpr int bands[] = {10, 50, 75, 95};
    int picture = 1;
    // Each band reached adds one, so the result runs from 1 to 5: a fullness of 60 has passed 10
    // and 50 and gives 3, and exactly 95 gives 5.
    for (const int from : bands) picture += fullness >= from;
    return picture;
}

void HubRoundButton::on_create() {
    switch (choice) {
        case HubChoice::play: set_sprites(slot("spr_play"), slot("spr_play_pressed")); break;
        case HubChoice::showroom: set_sprites(slot("spr_cloth"), slot("spr_cloth_pressed")); break;
        case HubChoice::furniture: set_sprites(slot("spr_valik"), slot("spr_valik_pressed")); break;
        case HubChoice::cafe: {
            const std::string fork = fmt::format("spr_vilka_{}", fork_picture(state<Shop>().squirrel_hunger()));
            set_sprites(slot(fork), slot("spr_vilka_pressed"));
            break;
        }
    }
    if (sprite()) scale = uniform(width / sprite()->width());
}

void HubRoundButton::on_click() {
    if (hub) hub->stop_hints();
    const bool fed = state<Shop>().squirrel_hunger() > hungry_fullness;
    switch (choice) {
        case HubChoice::play: return play_on();
        case HubChoice::furniture: return fed ? enter_furniture() : refuse();
        case HubChoice::showroom: return fed ? change_room(game(), Room::showroom) : refuse();
        case HubChoice::cafe:
            change_room(game(), Room::cafe);
            for (const auto& tutorial : all<ShopTutorial>()) {
                if (tutorial) tutorial->on_cafe_chosen();
            }
            return;
    }
}

void HubRoundButton::play_on() {
    auto& visit = state<ShopVisit>();
    if (visit.shop_visited) metrics().send_event(visit.shop_last, {"exit", "to_game"});
    // Reading and clearing in one step sends the event at most once for each time the mark is set.
    if (std::exchange(visit.tutorial2_next_action, 0) != 0) {
        metrics().send_prefixed("shop_enter_" + visit.shop_enter_source, {"tutorial2", "next_action", "button_play"});
    }
    const Room next = state<Progress>().next_or_random_level();
    change_room(game(), next, set_of(next));
}

}  // namespace tt
