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

    struct Hooks {
        Callback on_pick;
        Callback on_arrival;
        Callback on_miss;
        Callback on_return;
    };

    SteppingItem(ItemRules rules, Hooks hooks);
    void on_create() override;
    void on_animation_end() override;

    // Lies where it is, already stood on.
    void lie_flat();
    // The number has landed on it.
    void squash() { play("action"); }

private:
    std::optional<Vec2> landing_place() const override;
    void keep_in_sight() override;
    void on_picked_up() override { hooks_.on_pick(); }
    void on_dropped(bool hit) override;
    void on_landed() override { hooks_.on_arrival(); }
    void on_returned() override { hooks_.on_return(); }

    ItemRules rules_;
    Hooks hooks_;
    SoundHandle complaint_;
};

}  // namespace tt
