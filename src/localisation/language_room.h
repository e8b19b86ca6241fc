#pragma once

#include "core/buttons/buttons.h"
#include "scene/room_script.h"

namespace tt {

// The grid of flags, where a language is chosen and its pack fetched.
RoomScript language_room();

struct FirstChoice {
    // The very first choice has led to the parents' corner, with no parental gate on the way.
    bool parental_first_enter = false;
};

// The current language's flag in the settings dialog. It leads to the language room.
class ChangeLanguageButton : public PictureButton {
    OBJECT_TYPE(ChangeLanguageButton, PictureButton, "btnLangSel");

    void on_create() override;
    void on_press() override;
    void on_click() override;
};

}  // namespace tt
