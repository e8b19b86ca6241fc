#pragma once

#include "hub/common/shop_watchers.h"

namespace tt {

class TapBlocker;

// The first visit to the furniture: ten nuts as a gift, a piece, a look bought for them, and on to the next level.
class FurnitureTutorial : public ShopTutorial {
    OBJECT_TYPE(FurnitureTutorial, ShopTutorial, "hub_tutorial_interrior");

    void on_create() override;
    void on_update() override;
    void on_idle() override;
    void on_purchase_dialog_closed() override { current_voice_.destroy(); }

    // The hub's hint has pointed at a piece.
    void on_piece_suggested();
    void on_buy_attempt();
    void on_bought();
    // The close button, while the whole room is shown.
    void on_close_in_overview();

    bool finished = false;  // the look is bought

private:
    void gift_landed();
    void cover_all_but_close_button();

    Ref<TapBlocker> cover_;
    Ref<Voice> current_voice_;
    Timer cover_timer_{this, &FurnitureTutorial::cover_all_but_close_button};
    bool leaving_ = false;
};

}  // namespace tt
