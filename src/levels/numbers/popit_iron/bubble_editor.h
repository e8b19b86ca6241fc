#pragma once

#include "core/actor.h"

namespace tt {

// Shows a digit's bubbles to be dragged, linked, added and removed, and puts the edited layout on the clipboard
// in the form of the pop-it's table.
class BubbleEditor : public Actor {
    OBJECT_TYPE(BubbleEditor, Actor, "popit_iron_debug_control");

    void on_create() override;
    void on_key(std::string_view key) override;
    std::vector<Field> fields() override;

    // Throws away the bubbles, edited or not, and shows the digit's layout from the table.
    void show_digit(int digit);

    int current_part = 0;  // that new bubbles join

private:
    void show_layout();
    void add_bubble();
    void write_out();
};

}  // namespace tt
