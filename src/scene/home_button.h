#pragma once

#include <functional>

#include "core/buttons/buttons.h"
#include "scene/room_script.h"

namespace tt {

// The child's way back to the menu, in the top left corner. The back key clicks it too.
class HomeButton : public SqueezeButton {
    OBJECT_TYPE(HomeButton, SqueezeButton, "btnHome");

    void on_create() override;
    void on_room_start() override;
    void on_back_key() override;
    void on_click() override;
    void on_destroy() override { game().log.trace("DESTROY BTN HOME"); }

    // A room's own say in a click: it may report the leaving, or do something else and answer false to stay.
    std::function<bool()> may_leave;
    double below_view_top = 0;  // its distance below the view's top edge
};

// Shows the blurred room that was left until the falling leaves cover it, then opens the menu.
RoomScript transition_to_menu_room();

}  // namespace tt
