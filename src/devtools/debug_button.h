#pragma once

#include <string>

#include "core/buttons/buttons.h"

namespace tt {

// A labelled button for developers and testers that performs the one shortcut named by `kind`.
class DebugButton : public PictureButton {
    OBJECT_TYPE(DebugButton, PictureButton, "debug_btn");

    DebugButton() { snap_to_view_edge = false; }
    explicit DebugButton(std::string kind) : DebugButton() { this->kind = std::move(kind); }
    void on_create() override;
    void on_click() override;
    void on_draw(Canvas& canvas) override;
    std::vector<Field> fields() override;

    std::string kind = "mg_drag_fruits";
    std::string label;  // empty until the kind has set it

private:
    void set_up();
    std::string current_label() const;
    double width() const { return size().x; }
    double height() const { return size().y; }

    Timer set_up_timer_{this, &DebugButton::set_up};
};

}  // namespace tt
