#pragma once

#include "hub/common/shop_watchers.h"

namespace tt {

class TapBlocker;
class RewardNutCounter;
class ShopPurchaseDialog;
class Voice;

// The first visit: ten nuts as a gift, the wardrobe, a first costume for them, and on to the next level.
class ShowroomTutorial : public ShopTutorial {
    OBJECT_TYPE(ShowroomTutorial, ShopTutorial, "hub_tutorial_showroom_v2");

    void on_create() override;
    void on_idle() override;
    void on_purchase_dialog_closed() override { current_sound_.destroy(); }
    bool take_close_press() override;

    void wardrobe_opened();
    void dialog_opened(const Ref<ShopPurchaseDialog>& dialog);
    void costume_bought();

private:
    void give_nuts();
    void nuts_landed();
    void offer_only_close();
    void rearm_hint() { idle_hint_timer.start(help_timer); }
    void play_next_level();
    void hint_showroom_now() const;

    Ref<TapBlocker> blocker_;
    Ref<RewardNutCounter> indicator_;
    Ref<Voice> current_sound_;
    bool leaving_ = false;
    Timer gift_timer_{this, &ShowroomTutorial::give_nuts};
    Timer next_level_timer_{this, &ShowroomTutorial::play_next_level};
};

}  // namespace tt
