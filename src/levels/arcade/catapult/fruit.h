#pragma once

#include "levels/common/drag_piece.h"

namespace tt {

// One fruit in the sky, which the child feeds to the squirrel.
class CatapultFruit : public DragPiece {
    OBJECT_TYPE(CatapultFruit, DragPiece, "catapult_dummy");

    struct Hooks {
        Callback on_pick;
        Callback on_eaten;  // at the release, before it reaches the mouth
        Callback on_return;
    };

    CatapultFruit(SpriteRef image, Hooks hooks);
    void on_create() override;
    void on_update() override;

    static constexpr Rect mouth_area{10, 110, 310, 400};
    static constexpr Vec2 mouth{200, 270};

private:
    std::optional<Vec2> landing_place() const override;
    void keep_in_sight() override;
    void on_picked_up() override { hooks_.on_pick(); }
    void on_dropped(bool hit) override;
    void on_returned() override { hooks_.on_return(); }
    void shrink();

    SpriteRef image_;
    Hooks hooks_;
    SoundHandle complaint_;
};

}  // namespace tt
