#pragma once

#include <vector>

#include "core/actor.h"

namespace tt {

// What `stop_hints` removes.
class HintHand : public Actor {
    OBJECT_TYPE(HintHand, Actor);

    void on_create() override;
    bool is_pressing() const { return frame() == pressed_frame; }

protected:
    static constexpr double open_frame = 0;
    static constexpr double pressed_frame = 1;
    static constexpr double fade_step = 0.1;
};

// A hand that fades in, presses, and fades out some time after it has let go.
class PressingHand : public HintHand {
    OBJECT_TYPE(PressingHand, HintHand);

    void on_create() override;
    void on_update() override;

protected:
    virtual void on_pressed() = 0;
    void let_go(double fade_after, double gone_after);

private:
    void press();

    bool shown_ = true;
    Timer press_timer_{this, &PressingHand::press};
    Timer fade_timer_{this, [this] { shown_ = false; }};
    Timer end_timer_{this, &PressingHand::destroy};
};

class TapHand : public PressingHand {
    OBJECT_TYPE(TapHand, PressingHand, "hand_click");

    TapHand() { depth = -1000; }
    void on_create() override;

private:
    void on_pressed() override;
    void turn_into_view();
    void lift();

    Rect view_;
    Timer turn_timer_{this, &TapHand::turn_into_view};
    Timer lift_timer_{this, &TapHand::lift};
};

class DragHand : public PressingHand {
    OBJECT_TYPE(DragHand, PressingHand, "hand_drag");

    // `points` must not be empty.
    explicit DragHand(std::vector<Vec2> points) : points_(std::move(points)) { depth = -10000; }
    void on_create() override;
    void on_path_end() override;

private:
    void on_pressed() override;
    void set_off();

    std::vector<Vec2> points_;
    Timer set_off_timer_{this, &DragHand::set_off};
};

// A hand that presses and stays down for as long as the finger must: on one spot, or gliding on through the further
// points and holding on at the last. A ring round the fingertip runs out while it holds, so a hold looks unlike a tap.
class HoldHand : public PressingHand {
    OBJECT_TYPE(HoldHand, PressingHand, "hand_hold");

    // `points` must not be empty.
    HoldHand(std::vector<Vec2> points, double held_for);
    void on_create() override;
    void on_path_end() override { hold(); }
    void on_draw(Canvas& canvas) override;

private:
    void on_pressed() override;
    void set_off();
    void hold();
    void lift();

    std::vector<Vec2> points_;
    double held_for_;
    Timer set_off_timer_{this, &HoldHand::set_off};
    Timer hold_timer_{this, &HoldHand::lift};
};

// Shows the line that the child is to trace.
class PathHand : public DragHand {
    OBJECT_TYPE(PathHand, DragHand, "hand_path");

    using DragHand::DragHand;
};

// Points with its tip at its position for a while. `stop_hints` leaves it alone.
class PointingArrow : public Actor {
    OBJECT_TYPE(PointingArrow, Actor, "show_arrow_actor");

    explicit PointingArrow(double life_time);
    void on_create() override;
    void on_update() override;

private:
    Timer life_timer_{this, [] {}};
};

}  // namespace tt
