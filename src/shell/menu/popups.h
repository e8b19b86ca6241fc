#pragma once

#include "core/actor.h"

namespace tt {

// Whether the quit dialog, a parental gate or the rate-us dialog is open, so that the menu's buttons must wait.
bool is_menu_covered(Game& game);

// Asks the hub to invite the child to its shops.
struct ShopInvitations {
    Signal<> due;
};

// Lets at most one popup come up by itself on entering the menu or the parents' corner, after the daily reward.
class PopupScheduler : public Actor {
    OBJECT_TYPE(PopupScheduler, Actor, "popup_control");

    void on_room_start() override;

private:
    void show_daily_reward();
    void decide();
    bool is_shop_invitation_due() const;

    Timer reward_timer_{this, &PopupScheduler::show_daily_reward};
    Timer decision_timer_{this, &PopupScheduler::decide};
};

}  // namespace tt
