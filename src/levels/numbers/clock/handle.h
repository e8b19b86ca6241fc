#pragma once

#include "levels/common/drag_piece.h"
#include "levels/numbers/clock/board.h"

namespace tt {

// What the child really drags. The number rides on it and shrinks to fit its place, while the handle stays large.
class g13_podklad : public DragPiece {
    OBJECT_TYPE(g13_podklad, DragPiece);

    explicit g13_podklad(Ref<g13_number> number);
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

    Ref<g13_number> idd;
    double number_size_ = g13_number::start_scale;
    double number_depth_ = 0;
    SoundHandle giggling_;
};

}  // namespace tt
