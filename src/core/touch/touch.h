#pragma once

#include "core/actor.h"

namespace tt {

// The base of everything that can be touched. Its events come from `TouchDispatcher`.
class Touchable : public Actor {
    OBJECT_TYPE(Touchable, Actor, "mtObj");

    static constexpr int no_finger = -1;

    // A press that this object won.
    virtual void on_press() {}
    // The holding finger was lifted over it; the global release follows.
    virtual void on_release() {}
    // The holding finger was lifted anywhere. With `hears_every_finger`, every finger's, and the holder's twice.
    virtual void on_global_release() {}
    // With `hears_every_finger`, every finger's press.
    virtual void on_global_press() {}

    // Whether a finger there is on this object. Visibility plays no part.
    virtual bool is_hit(Vec2 point) const { return precise_hit ? covers(point) : box_contains(point); }

    // While a hint timer runs, what waits for a touch breathes, so that a waiting room never looks hung. Only the
    // drawing swells: position, scale and box stay as logic left them.
    void on_draw(Canvas& canvas) override { draw_as(canvas, position, waiting_look()); }
    Look waiting_look() const;
    // The same breath, for a room that waits with no hint to come.
    Look breathing_look() const;
    // Whether it is one of the things that the room waits for.
    virtual bool awaits_touch() const { return touch_enabled && holding_finger == no_finger; }

    // From the next frame on, `holder`'s finger moves this object too and gives it its release.
    void take_finger_from(const Touchable& holder);

    bool touch_enabled = true;
    bool precise_hit = false;  // hit on the precise mask, not the box
    bool hears_every_finger = false;
    bool finger_over = false;  // the holding finger is on it
    int holding_finger = no_finger;
    Vec2 finger_at;  // the holding finger, in the room
    Vec2 finger_was_at;
};

// Gives each frame's one new press to the front-most object under the finger, and the back key to the front-most
// actor that tracks it.
class TouchDispatcher : public Actor {
    OBJECT_TYPE(TouchDispatcher, Actor, "mtPool");

    TouchDispatcher() { persistent = true; }
    void on_begin_update() override;

private:
    struct Press {
        Ref<Touchable> winner;
        int finger = 0;
    };

    void give_back_key();
    void track(Touchable& object, int index, Press& press);
    void give(const Press& press);
    void perform(Touchable& object, void (Touchable::*event)());
};

}  // namespace tt
