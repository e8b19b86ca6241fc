#pragma once

#include "core/actor.h"

namespace tt {

// The backdrop of the menu and of the language room, where it also hints at what to choose.
class MenuBackdrop : public Actor {
    OBJECT_TYPE(MenuBackdrop, Actor, "menuBack");

    MenuBackdrop() { depth = 20; }
    void on_create() override { set_sprite(slot("spr_menuback")); }
    void on_draw(Canvas& canvas) override;
};

}  // namespace tt
