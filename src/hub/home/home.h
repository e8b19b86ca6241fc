#pragma once

#include <string>

#include "hub/common/hub_buttons.h"
#include "hub/common/no_repeat_bag.h"
#include "hub/common/shop_watchers.h"
#include "scene/room_script.h"

namespace tt {

class Camera;
class HomeButton;
class TapBlocker;

RoomScript hub_room();

// The squirrel's home. At rest she stands among her furniture with the four round buttons; in the furniture mode the
// pieces are outlined, a tap flies the camera to one, and three frames offer its new looks.
class HubHome : public PurchaseWatcher {
    OBJECT_TYPE(HubHome, PurchaseWatcher, "hub_control");

    void on_create() override;
    void on_room_end() override;
    void on_idle() override;
    void on_purchase_dialog_closed() override { rearm_hints(); }

    void enter_furniture_mode();
    void zoom_on(int row);
    // Zooms out or, when not zoomed, leaves the furniture mode.
    void step_back();
    void refuse();
    void rearm_hints();
    void say_nuts_are_short();

    bool in_furniture_mode() const { return static_cast<bool>(close_button_); }
    bool zoomed() const;
    int zoomed_row() const { return zoomed_row_; }

private:
    void build();
    void start_cafe_tutorial_if_due();
    void guard(HomeButton& home);
    void make_rest_widgets();
    void make_round_buttons();
    void make_shade();
    void leave_furniture_mode();
    void dismiss_frames(bool leaving_zoom);
    void open_frames(int row);
    void show_counter(bool shown);
    void hint_in_furniture_mode();
    void hint_at_rest();
    void suggest(HubChoice choice);
    void say_from(NoRepeatBag<std::string>& bag);

    Ref<ShopCloseButton> close_button_;
    Ref<TapBlocker> zoom_cover_;
    Ref<Camera> camera_;
    Ref<Instance> shade_;
    Ref<Voice> short_of_nuts_voice_;
    Ref<Voice> refusal_voice_;
    int zoomed_row_ = -1;
    bool help_turn_ = true;
    NoRepeatBag<std::string> refusals_{
        {"gm_tutorial_hunger_1", "gm_tutorial_hunger_2", "gm_tutorial_hunger_3", "cg_shop_11_let"}};
    NoRepeatBag<std::string> hungry_{{"gm_hunger_1", "gm_hunger_2", "gm_hunger_3"}};
    NoRepeatBag<std::string> hungry_soon_{{"gm_soon_1", "gm_soon_2"}};
    NoRepeatBag<std::string> lets_play_{{"gm_lets_play", "gm_hunger_4"}};
};

}  // namespace tt
