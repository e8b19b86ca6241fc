#pragma once

#include <string>

#include "core/actor.h"
#include "core/text/text.h"

namespace tt {

// A text label. Set its fields, then `render` it.
class TextDrawer : public Actor {
    OBJECT_TYPE(TextDrawer, Actor, "text_drawer");

    void render();
    void swap_colours() { std::swap(text_color, outline_color); }
    // Drawn under the text; the label keeps it.
    void set_backing(OwnedSprite backing);

    void on_room_start() override;
    void on_draw(Canvas& canvas) override;

    std::string text = "undefined";
    double width = 200;
    double height = 0;  // above 0, the font shrinks until the text fits
    double font_size = 20;
    TextStyle text_style = TextStyle::plain;
    Colour text_color = text_brown;
    Colour outline_color = white;
    bool draw_outline = true;
    Vec2 text_pos;  // from the label's position
    bool snap_to_view_edge = false;
    OwnedSprite text_sprite;

private:
    OwnedSprite backing_;
};

}  // namespace tt
