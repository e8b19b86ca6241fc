#pragma once

#include "core/buttons/buttons.h"

namespace tt {

// Below or at this fullness the squirrel is too hungry for the showroom and the furniture.
constexpr int hungry_fullness = 25;
// From this fullness no hint leads to food: the cafe's shows its way out, so the hub's must not send the child in.
constexpr int fed_enough_fullness = 80;

// Closes the hub's furniture mode or a shop. It is held rather than squeezed, because a tutorial may show it over its
// cover while it is still hidden, and a hidden squeezing button would refuse the press.
class ShopCloseButton : public HeldButton {
    OBJECT_TYPE(ShopCloseButton, HeldButton, "hub_btn_close");

    static constexpr Vec2 place{972, 52};
    static constexpr double own_depth = -100;

    void on_create() override;
    void on_update() override;
    void on_back_key() override;
    // The hub steers it by `when_clicked`; in a shop a tutorial may take it, or it leads back to the hub.
    void on_click() override;

    bool fade = false;  // fading out

protected:
    void show_pressed(bool) override {}
};

enum class HubChoice { play, showroom, furniture, cafe };

// One of the hub's four round buttons. The hub answers the furniture and the refusal; the rest it does itself.
class HubRoundButton : public PictureButton {
    OBJECT_TYPE(HubRoundButton, PictureButton, "hub_btn");

    static constexpr double width = 100;

    explicit HubRoundButton(HubChoice choice) : choice(choice) {}
    void on_create() override;
    void on_click() override;

    const HubChoice choice;
    Ref<Actor> hub;  // whose hints a click ends
    Callback enter_furniture;
    Callback refuse;

private:
    void play_on();
};

// The cafe button's fork shows how full the squirrel is.
int fork_picture(int fullness);

}  // namespace tt
