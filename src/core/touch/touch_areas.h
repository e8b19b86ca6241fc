#pragma once

#include "core/touch/touch.h"

namespace tt {

// An unseen rectangle around its position that calls back when it is pressed.
class TapZone : public Touchable {
    OBJECT_TYPE(TapZone, Touchable);

    TapZone(Vec2 size, Callback on_tap) : on_tap_(std::move(on_tap)) { scale = size; }
    void on_create() override { set_sprite(picture(Picture::touch_zone)); }
    void on_press() override { on_tap_(); }
    void on_draw(Canvas& canvas) override { draw_outline_box(canvas); }

private:
    Callback on_tap_;
};

// An unseen touch area, sized by its scale, that stands in for a piece until the piece is placed.
class TouchPad : public Touchable {
    OBJECT_TYPE(TouchPad, Touchable, "podklad");

    void on_create() override;
    void on_press() override;
    void on_global_release() override;
    void on_key(std::string_view key) override;

    Ref<Touchable> _target;
    // The piece's owner sets this once it is in its place.
    bool _placed = false;

private:
    bool target_is_free() const { return _target && !_placed && !_target->on_path(); }
};

// Follows the finger that holds it. A developer turns it instead by holding Ctrl.
class Draggable : public Touchable {
    OBJECT_TYPE(Draggable, Touchable, "drag");

    void on_press() override;
    void on_update() override;
    void on_global_release() override { being_dragged = false; }

    bool being_dragged = false;

private:
    Vec2 offset_;  // from the finger to the position
    double angle_at_press_ = 0;
};

}  // namespace tt
