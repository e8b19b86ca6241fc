#pragma once

#include "core/touch/touch.h"

namespace tt {

// A nut that the child carries between fixed places. It jumps under the finger and flies only where its level sends
// it; while one of its kind flies to its place the others are busy and ignore presses.
class CarriedNut : public Touchable {
    OBJECT_TYPE(CarriedNut, Touchable);

    static constexpr double speed = 15;
    static constexpr double held_lift = 3;  // depth steps to the front while held

    void on_press() override;
    void on_update() override;
    void on_global_release() override;
    void on_path_end() override;

    bool is_held() const { return held_; }
    // A press is ignored while it flies or another flies to its place.
    bool ignores_presses() const { return on_path() || busy; }
    // Straight there, where `on_arrived` follows. One that already stands there is moved first, so that it arrives.
    void fly_to(Vec2 target);
    void let_go();

    bool busy = false;

protected:
    // Whether a press that passed the guards picks it up.
    virtual bool may_take() const { return true; }
    virtual void on_taken() {}
    virtual void on_dropped(Vec2 finger) = 0;
    virtual void on_arrived() {}
    // Where it flies when it is let go for another.
    virtual Vec2 home() const { return start_position; }

    // Every nut of its level's kind.
    template <class Visit>
    void each_of_its_kind(Visit visit) const {
        game().world.each(type(), [&](Instance& nut) { visit(static_cast<CarriedNut&>(nut)); });
    }
    void set_all_busy(bool busy_now) const {
        each_of_its_kind([&](CarriedNut& nut) { nut.busy = busy_now; });
    }

private:
    void follow_finger();

    bool held_ = false;
    std::optional<double> rest_depth_;
};

}  // namespace tt
