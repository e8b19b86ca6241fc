#pragma once

#include "hub/common/shop_watchers.h"

namespace tt {

class ShopPurchaseDialog;
class FoodCard;

// The first meal: from the hub's cafe button, past the fullness bar, to the cheapest food and back. It lives on across
// the change of room, and at each room start it takes its next step or leaves. Its purchase fills the squirrel up
// and switches hunger on for good.
class CafeTutorial : public ShopTutorial {
    OBJECT_TYPE(CafeTutorial, ShopTutorial, "hub_tutorial_cafe");

    enum class Stage { start, click_cafe, show_fullness, buy_food, buy_confirm, item_bought, remind_to_feed, go_home };

    CafeTutorial() { persistent = true; }
    void on_create() override;
    void on_room_start() override { step(); }
    void on_idle() override;
    bool holds_back_key() const override { return true; }
    bool take_close_press() override;

    // Its step for the room and the stage it is at.
    void step();
    void on_cafe_chosen() override;
    void dialog_opened(const Ref<ShopPurchaseDialog>& dialog);
    void food_bought();

    Stage stage = Stage::start;

private:
    void step_in_hub();
    void step_in_cafe();
    void cover_cafe();
    void fill_up();
    void cover_all_but_close_button();
    void hint_now();
    void report(std::string_view what) const;

    Ref<FoodCard> food_;
};

}  // namespace tt
