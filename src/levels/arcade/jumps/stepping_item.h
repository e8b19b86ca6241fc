#pragma once

#include "levels/common/drag_piece.h"

namespace tt {

struct ItemRules {
    Vec2 spot;             // where it is to go
    SpriteRef spot_image;  // how large it counts as while held
    double bottom_margin;  // from the view's bottom, while held
};

// A pancake, a pillow or a lid, which the child drags onto the spot for the number behind to jump onto.
class SteppingItem : public DragPiece {
    OBJECT_TYPE(SteppingItem, DragPiece, "jumps_dummy");

    SteppingItem(ItemRules rules, Callback on_arrival, Callback on_miss, Callback on_return);
    void on_create() override;
    void on_animation_end() override;

    // Lies where it is, already stood on.
    void lie_flat();
    // The number has landed on it.
    void squash() { play("action"); }

private:
    std::optional<Vec2> landing_place() const override;
    void keep_in_sight() override;
    void on_dropped(bool hit) override;
    void on_landed() override { on_arrival_(); }
    void on_returned() override { on_return_(); }

    ItemRules rules_;
    Callback on_arrival_;
    Callback on_miss_;
    Callback on_return_;
    SoundHandle complaint_;
};

}  // namespace tt
