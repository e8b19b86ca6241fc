#pragma once

#include "core/touch/touch.h"
#include "levels/common/level_controller.h"

namespace tt {

// Takes every touch that neither the home button nor anything in front of it wins. A level derives its own, and
// reads the finger from `finger_at`.
class ScreenCatcher : public Touchable {
    OBJECT_TYPE(ScreenCatcher, Touchable);

    explicit ScreenCatcher(Ref<LevelController> level);
    std::optional<Rect> box() const final { return fit().rect(); }
    bool is_hit(Vec2 /*point*/) const final { return true; }
    void on_press() final;
    void on_global_release() final;

    // It is locked between these two, and tells analytics whether the child tried to join in.
    void begin_tutorial();
    void finish_tutorial();

    bool locked = false;  // touches are ignored

protected:
    virtual void on_finger_down() {}
    virtual void on_finger_up() {}

private:
    Ref<LevelController> level_;
    bool pressed_ = false;             // a press has been taken, and its release has not
    bool awaits_first_press_ = false;  // for the child's first press in the tutorial
};

}  // namespace tt
