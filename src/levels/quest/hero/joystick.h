#pragma once

#include "engine/base/signal.h"
#include "levels/quest/common/quest_cast.h"

namespace tt {

// A floating stick: a finger put down in one of its areas brings it up there, and the knob's offset, measured on the
// screen so that the view may glide under a still finger, steers the squirrel. It fades when let go.
class Joystick : public JoystickPart {
    OBJECT_TYPE(Joystick, JoystickPart, "rogalik_joystick");

public:
    Joystick() { depth = -99; }
    void on_create() override;
    void on_press() override;
    void on_global_release() override;
    void on_begin_update() override;
    void on_end_update() override;
    void on_draw(Canvas& canvas) override;
    bool is_hit(Vec2 point) const override;

    // The knob's offset from the centre, in view units, and the farthest it goes.
    Vec2 knob() const { return knob_; }
    double inner_radius() const;
    double radius() const;

    // An area hands over its finger, which brings the stick up under it.
    void take_finger(const Touchable& area);
    // The controller's lock: the finger is forgotten and the stick fades; unlocked, it takes touches where it stands.
    void lock() override;
    void unlock() override { touch_enabled = true; }
    bool is_area() const override { return false; }
    bool held() const override { return held_; }
    bool takes_touches() const override { return touch_enabled; }

    Signal<> pressed;
    Signal<> released;

private:
    static constexpr double half_alpha = 0.5;
    static constexpr double fade_step = 0.1;
    static constexpr double knob_return = 0.4;  // share of the offset lost each frame when let go
    static constexpr double reach_share = 0.7;
    static constexpr double dead_zone_share = 0.3;
    static constexpr double speed_per_scale = 15;

    void follow_finger();
    void spring_back();
    void ignore_small_offsets();
    double knob_radius() const;

    SpriteRef base_;
    SpriteRef stick_;
    bool held_ = false;
    bool fading_ = false;
    bool dims_to_half_ = false;
    bool round_mask_ = false;
    Vec2 centre_on_screen_;
    Vec2 finger_on_screen_;  // read before the camera moves the view under it
    Vec2 knob_;
    Vec2 place_last_frame_;
    Timer dim_timer_{this, [this] { dims_to_half_ = true; }};
    Timer fade_timer_{this, [this] { fading_ = true; }};
};

// One of the two screen areas where a thumb rests. Drawn only for developers.
class JoystickArea : public JoystickPart {
    OBJECT_TYPE(JoystickArea, JoystickPart, "rogalik_joystick_area");

public:
    enum class Side { left, right };

    JoystickArea() { depth = -90; }
    void on_create() override;
    void on_press() override;
    void on_global_release() override;
    void on_draw(Canvas& canvas) override;

    void lock() override;
    void unlock() override { taking_touches = true; }
    bool is_area() const override { return true; }
    bool held() const override { return held_; }
    bool takes_touches() const override { return taking_touches; }

    // A tap while locked: no stick comes.
    Signal<> tapped_while_locked;

private:
    // Sizes it for its side: taller screens get taller areas.
    void fit_to(Side side);

    bool held_ = false;
    bool taking_touches = true;
};

}  // namespace tt
