#pragma once

#include "core/overlays/dialog.h"

namespace tt {

// For grown-ups: the language, the way to the parents' corner, and the switches for music, sound and vibration.
class dialog_settings : public Dialog {
    OBJECT_TYPE(dialog_settings, Dialog);

private:
    void build() override;
    void add_parents_button();
    void go_to_parents_corner();
};

// The menu's gear. It opens the settings once the parental gate has been passed.
class btn_menu_settings : public PictureButton {
    OBJECT_TYPE(btn_menu_settings, PictureButton);

    void on_create() override;
    void on_click() override;
};

}  // namespace tt
