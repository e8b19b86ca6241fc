#pragma once

#include "core/overlays/dialog.h"

namespace tt {

// For grown-ups: the language, the way to the parents' corner, and the switches for music, sound and vibration.
class SettingsDialog : public Dialog {
    OBJECT_TYPE(SettingsDialog, Dialog, "dialog_settings");

private:
    void build() override;
    void add_parents_button();
    void go_to_parents_corner();
};

// The menu's gear. It opens the settings once the parental gate has been passed.
class SettingsButton : public PictureButton {
    OBJECT_TYPE(SettingsButton, PictureButton, "btn_menu_settings");

    void on_create() override;
    void on_click() override;
};

}  // namespace tt
