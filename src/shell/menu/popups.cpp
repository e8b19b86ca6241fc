#include "shell/menu/popups.h"

#include "core/overlays/dialog.h"
#include "core/utilities.h"
#include "hub/daily/daily.h"
#include "hub/daily/daily_reward.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "services/parents/rate_us.h"

namespace tt {

using enum Room;

namespace {

// The reward is shown over a picture of the menu, so that must have been drawn first.
constexpr double reward_delay = 2;
constexpr double decision_delay = seconds(1);
constexpr double retry_delay = seconds(0.5);

bool is_game_room(Room room) { return track_of(room) || one_of(room, bathroom, iron, clock); }

}  // namespace

bool is_menu_covered(Game& game) {
    using enum Popup::Kind;
    return Popup::any_open(game, {quit_dialog, parental_gate, rate_us});
}

// This runs again when the menu is resumed after the reward.
void PopupScheduler::on_room_start() {
    logging(game(), LogLevel::debug, "room_Start");
    if (room() == menu && state<Daily>().reward_due) {
        reward_timer_.start(reward_delay);
    } else {
        decision_timer_.start(decision_delay);
    }
}

void PopupScheduler::show_daily_reward() { open_daily_reward(game()); }

void PopupScheduler::decide() {
    using enum Popup::Kind;
    if (Popup::any_open(game(), {quit_dialog, parental_gate, dialog})) return decision_timer_.start(retry_delay);
    is_shop_invitation_due() ? state<ShopInvitations>().due() : offer_rating(game());
    destroy();
}

bool PopupScheduler::is_shop_invitation_due() const {
    const Shop& shop = state<Shop>();
    return room() == menu && shop.shop_invite && is_game_room(journey().previous_room) &&
           state<Progress>().progress(Track::numbers) > shop.level_before_showroom_tutorial;
}

}  // namespace tt
