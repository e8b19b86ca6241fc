#pragma once

#include "core/actor.h"

namespace tt {

// The base of everything that can be touched. Its events come from `mtPool`.
class mtObj : public Actor {
    OBJECT_TYPE(mtObj, Actor);

    static constexpr int no_finger = -1;

    // A press that this object won.
    virtual void on_press() {}
    // The holding finger was lifted over it; the global release follows.
    virtual void on_release() {}
    // The holding finger was lifted anywhere. With `mt_global`, every finger's, and the holder's twice.
    virtual void on_global_release() {}
    // With `mt_global`, every finger's press.
    virtual void on_global_press() {}

    // Whether a finger there is on this object. Visibility plays no part.
    virtual bool is_hit(Vec2 point) const { return mt_prec ? covers(point) : box_contains(point); }

    // From the next frame on, `holder`'s finger moves this object too and gives it its release.
    void take_finger_from(const mtObj& holder);

    bool mt_enable = true;
    bool mt_prec = false;  // hit on the precise mask, not the box
    bool mt_global = false;
    bool mt_over = false;  // the holding finger is on it
    int mt_devId_p = no_finger;
    Vec2 mt_mouse;  // the holding finger, in the room
    Vec2 mt_mouse_prev;
};

// Gives each frame's one new press to the front-most object under the finger, and the back key to the front-most
// actor that tracks it.
class mtPool : public Actor {
    OBJECT_TYPE(mtPool, Actor);

    mtPool() { persistent = true; }
    void on_begin_update() override;

private:
    struct Press {
        Ref<mtObj> winner;
        int finger = 0;
    };

    void give_back_key();
    void track(mtObj& object, int index, Press& press);
    void give(const Press& press);
    void perform(mtObj& object, void (mtObj::*event)());
};

}  // namespace tt
