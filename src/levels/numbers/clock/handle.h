#pragma once

#include "levels/common/drag_piece.h"
#include "levels/numbers/clock/board.h"

namespace tt {

// What the child really drags. The number rides on it and shrinks to fit its place, while the handle stays large.
class NumberHandle : public DragPiece {
    OBJECT_TYPE(NumberHandle, DragPiece, "g13_podklad");

    explicit NumberHandle(Ref<ClockNumber> number);
    void on_create() override;
    void on_end_update() override;

    Callback when_picked_up;
    Callback when_hit;
    Callback when_missed;
    Callback when_landed;

private:
    std::optional<Vec2> landing_place() const override;
    void on_picked_up() override;
    void keep_in_sight() override;
    void on_dropped(bool hit) override;
    void on_landed() override;
    void on_returned() override;

    Ref<ClockNumber> number_;
    double number_size_ = ClockNumber::start_scale;
    double number_depth_ = 0;
    SoundHandle giggling_;
};

}  // namespace tt
