#include "shell/menu/popups.h"

#include "core/overlays/dialog.h"
#include "hub/daily/daily.h"
#include "hub/daily/daily_reward.h"

namespace tt {

bool is_menu_covered(Game& game) { return Popup::any_open(game, {Popup::Kind::quit, Popup::Kind::captcha}); }

void popup_control::on_room_start() {
    if (state<Daily>().is_daily_reward_available) return reward_timer_.start(2);
    destroy();
}

void popup_control::show_daily_reward() { open_daily_reward(game()); }

}  // namespace tt
