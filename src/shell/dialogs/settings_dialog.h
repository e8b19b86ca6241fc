#pragma once

#include "core/overlays/dialog.h"

namespace tt {

// For grown-ups: the language, the way to the parents' corner, and the switches for music, sound and vibration.
class dialog_settings : public dialog_parent {
    OBJECT_TYPE(dialog_settings, dialog_parent);

private:
    void build() override;
    void add_parents_button();
    void go_to_parents_corner();
};

// The menu's gear. It opens the settings once the parental gate has been passed.
class btn_menu_settings : public btnsd {
    OBJECT_TYPE(btn_menu_settings, btnsd);

    void on_create() override;
    void on_click() override;
};

}  // namespace tt
