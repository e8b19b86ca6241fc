/*
 * Shows the invitation to the squirrel's home over the menu and lets it grow, wait and shrink
 * away. The alpha drives it all: the scale is set from it, and the shine copies both in
 * on_update(). Touch opens only at full size; from then on accept() changes the room, while
 * close() starts the shrinking, which gives the hub button its depth back before the popup is
 * destroyed.
 */
#include "hub/invitation/invitation.h"

#include <algorithm>

#include "core/scenery/animations.h"
#include "engine/storage/clock.h"
#include "progress/shop.h"
#include "progress/shop_visit.h"
#include "scene/room_change.h"

namespace tt {
namespace {

constexpr Vec2 invitation_place{512, 210};
constexpr double invitation_depth = -106;
constexpr double growth_share = 5;
constexpr double least_growth = 0.02;
constexpr double most_growth = 0.2;
constexpr double shrink_step = 0.1;
constexpr int first_year = 2020;
constexpr int last_year = 3000;

// The stamp is written whatever the clock says, with its year held to the game's lifetime.
void stamp_invitation(Game& game) {
    // Midnight drops the time of day, so the stamp tells only the date. A clock set to 2019 is
    // stored as 2020, one set to 3500 as 3000.
    DateTime::Fields today = game.clock.now().midnight().fields();
    today.year = std::clamp(today.year, first_year, last_year);
    game.state<Shop>().shops_file.store("last_shop_invite", DateTime(today).text());
}

}  // namespace

void invite_to_shops(Game& game) { game.create<ShopInvitation>(invitation_place, invitation_depth); }

void ShopInvitation::on_create() {
    Shop& shop = state<Shop>();
    // Cleared on showing, so an invitation that is turned down is used up too.
    shop.shop_invite = false;
    stamp_invitation(game());
    touch_enabled = false;
    alpha = 0;
    scale = {};
    set_sprite(load_sprite("spr_shop_invite_btn", "sd/menu_assets/shop_inivitation/_0000_frame.png"));
    Vec2 shine_place = position;
    each<Instance>([&](Instance& other) {
        if (other.type().name() != "btn_go_to_hub") return;
        hub_button_ = &other;
        // The old depth is kept for shrink(). Lower depths lie in front: the button goes to -107,
        // the picture and the shine stay at -106, and the blocker goes to -105 behind them.
        hub_button_depth_ = other.depth;
        other.depth = depth - 1;
        shine_place = other.position;
    });
    shine_ = create<Backdrop>(
        shine_place, depth,
        load_sprite("spr_shop_invite_light", "sd/menu_assets/shop_inivitation/_0002_shine_under_button.png"));
    shine_->alpha = 0;
    shine_->scale = {};
    blocker_ = create<TapBlocker>(screen_centre, depth + 1);
    blocker_->on_click = then(&ShopInvitation::close);
}

void ShopInvitation::on_update() {
    if (growing_) grow();
    if (leaving_) shrink();
    if (shine_) {
        shine_->alpha = alpha;
        shine_->scale = scale;
    }
}

void ShopInvitation::grow() {
    // Grows by a fifth of what is left: 0.2, then 0.16 to reach 0.36, and so on. The least step of
    // 0.02 lets it arrive at exactly 1, which a pure share would only approach, and touch depends
    // on that.
    alpha = std::min(1.0, alpha + clamp((1 - alpha) / growth_share, least_growth, most_growth));
    scale = uniform(alpha);
    if (alpha < 1) return;
    growing_ = false;
    touch_enabled = true;
    idle_hint_timer.start(help_timer);
}

void ShopInvitation::on_idle() {
    show_tap_hand(position);
    idle_hint_timer.start(help_timer);
}

void ShopInvitation::shrink() {
    alpha = std::max(0.0, alpha - shrink_step);
    scale = uniform(alpha);
    if (alpha > 0) return;
    if (hub_button_) hub_button_->depth = hub_button_depth_;
    shine_.destroy();
    destroy();
}

void ShopInvitation::accept() {
    if (leaving_) return;
    Shop& shop = state<Shop>();
    shop.shops_file.store("shop_invite_count", shop.shops_file["shop_invite_count"].whole() + 1);
    // Must be set before the room changes, so that the visit already knows its source.
    state<ShopVisit>().shop_enter_source = "shop_invite";
    change_room(game(), Room::hub);
}

void ShopInvitation::close() {
    // Closing waits for full size, so growing and shrinking never run in the same update.
    if (growing_ || leaving_ || !touch_enabled) return;
    leaving_ = true;
    touch_enabled = false;
    stop_hints();
    if (blocker_) blocker_->fade = true;
}

}  // namespace tt
