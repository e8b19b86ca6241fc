#pragma once

#include "core/touch/touch.h"

namespace tt {

// What the three kinds of button share. A button either overrides `on_click` or is given `when_clicked`.
class Button : public Touchable {
    OBJECT_TYPE(Button, Touchable);

    virtual void on_click() { when_clicked(); }
    void on_room_start() override;
    // A button serves the child or the parents, but it is not what a room waits for.
    bool awaits_touch() const override { return false; }

    Callback when_clicked;
    bool snap_to_view_edge = true;  // move to the real edge of the view at room start
};

// Clicks at the end of a short squeeze, whatever the finger does. Only one squeezes at a time.
class SqueezeButton : public Button {
    OBJECT_TYPE(SqueezeButton, Button, "btn");

    void on_press() override;
    void on_update() override;
    bool is_squeezed() const override { return squeeze_frame_.has_value(); }

    bool clicks_aloud = false;
    int squeeze_frames = 8;
    double squeeze_depth = 0;  // at the deepest, as a share of its scale; 0 for a few units whatever its size

private:
    std::optional<int> squeeze_frame_;
    Vec2 rest_scale_;
    double shrink_per_frame_ = 0;  // as a share of the rest scale
};

// Looks pressed while a finger holds it, and clicks when that finger is lifted over it.
class HeldButton : public Button {
    OBJECT_TYPE(HeldButton, Button);

    HeldButton() { animation_speed = 0; }
    void on_press() override;
    void on_update() override;
    void on_release() override;
    void on_global_release() override;

    bool held_down = false;

protected:
    virtual void show_pressed(bool pressed) = 0;
};

// Shows its picture's next frame while pressed.
class FrameButton : public HeldButton {
    OBJECT_TYPE(FrameButton, HeldButton, "btns");

    int start_index = 0;

protected:
    void show_pressed(bool pressed) override { set_frame(start_index + (pressed ? 1 : 0)); }
};

// Shows another picture while pressed.
class PictureButton : public HeldButton {
    OBJECT_TYPE(PictureButton, HeldButton, "btnsd");

    void set_sprites(const SpriteRef& up, const SpriteRef& down);

    SpriteRef up_sprite;
    SpriteRef down_sprite;

protected:
    void show_pressed(bool pressed) override { set_sprite(pressed ? down_sprite : up_sprite); }
};

}  // namespace tt
