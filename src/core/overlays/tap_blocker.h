#pragma once

#include <vector>

#include "core/touch/touch.h"

namespace tt {

// Makes a screen modal: it blurs and darkens what lies behind it and takes every press. A press goes to `on_click`
// when that is set; otherwise it can only tap the focused objects, which are drawn crisp on top.
class TapBlocker : public Touchable {
    OBJECT_TYPE(TapBlocker, Touchable, "tap_blocker");

    TapBlocker() { alpha = 0; }
    void on_create() override;
    void on_update() override { position = game().view.centre(); }
    void on_press() override;
    void on_draw(Canvas& canvas) override;
    std::optional<Rect> box() const override { return game().view; }

    Callback on_click;
    std::vector<Ref<Touchable>> focused_instances;
    std::vector<const ObjectType*> focused_types;  // each stands for all its instances

    bool fade = false;  // fading out
    double fade_per_frame = 0.1;
    double fade_min = 0;
    double fade_max = 0.65;
    Callback fade_event;  // runs while it is faded out; at first it destroys the blocker

private:
    std::vector<Ref<Touchable>> focused() const;
};

}  // namespace tt
