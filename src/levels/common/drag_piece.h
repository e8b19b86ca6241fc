#pragma once

#include <optional>

#include "core/touch/touch.h"
#include "core/view/guards.h"

namespace tt {

struct DragRules {
    enum class Banner { ignored, top, bottom };

    double speed = 20;                   // to its target, and back home
    std::optional<double> return_speed;  // back home, where it differs
    std::optional<double> held_depth;
    bool keeps_grip = true;    // false: it jumps to the finger
    double margin = 10;        // from the view's edges
    double corner_margin = 5;  // from the corner buttons
    Banner banner = Banner::ignored;
    bool one_at_a_time = true;  // false: picking up another of its type sends this one home instead
};

// Something that the child drags to a target. Let go over it, it flies there; otherwise back to its start position.
// One that `drops_itself` lets go as soon as it is within reach, so that a small hand need not aim and lift.
class DragPiece : public Touchable {
    OBJECT_TYPE(DragPiece, Touchable);

    enum class Stage { resting, held, landing, returning, placed };

    explicit DragPiece(const DragRules& drag_rules = {}) : rules(drag_rules) {}
    void on_press() override;
    void on_update() override;
    void on_global_release() override;
    void on_path_end() override;

    Stage stage() const { return stage_; }
    void send_home(std::optional<double> speed = {});

    DragRules rules;
    int drag_attempt = 1;  // one more after each miss

protected:
    // Where it should fly if it were let go now; nothing for a miss.
    virtual std::optional<Vec2> landing_place() const = 0;

    // While held: whether it is close enough to its target to let go of the finger.
    virtual bool drops_itself() const { return false; }
    virtual bool may_pick_up() const;
    virtual void on_picked_up() {}
    virtual void keep_in_sight();
    virtual void on_dropped(bool /*hit*/) {}
    virtual void on_landed() {}
    virtual void on_returned() {}

private:
    template <class Visit>
    void each_of_its_type(Visit visit) const;
    void follow_finger();
    void let_go();

    Stage stage_ = Stage::resting;
    Vec2 grip_;
    std::optional<double> rest_depth_;  // known once it has been picked up
};

}  // namespace tt
