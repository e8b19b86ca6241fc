#pragma once

#include <functional>

#include "levels/common/drag_piece.h"

namespace tt {

// A piece of vegetable, which the child drags from the shelf into a slot on the board; later it flies into the pot.
class VegetablePiece : public DragPiece {
    OBJECT_TYPE(VegetablePiece, DragPiece, "cooking_dummy");

    struct Hooks {
        std::function<std::optional<Vec2>(Vec2)> slot_for;  // the free slot that a piece let go there goes to
        Callback on_pick;
        Callback on_hit;
        Callback on_miss;
        std::function<void(VegetablePiece&)> on_slotted;
        Callback on_return;
    };

    VegetablePiece(SpriteRef picture, Hooks hooks);
    void on_create() override { set_sprite(picture_); }
    void on_update() override;
    void on_path_end() override;

    // Where it lies on the board.
    Vec2 slot() const { return slot_; }
    // Along an arc through `over`, shrinking to half its size, and gone with a plop.
    void fly_into_pot(Vec2 over, Vec2 pot);

private:
    std::optional<Vec2> landing_place() const override { return hooks_.slot_for(position); }
    void on_picked_up() override { hooks_.on_pick(); }
    void on_dropped(bool hit) override;
    void on_landed() override { hooks_.on_slotted(*this); }
    void on_returned() override { hooks_.on_return(); }

    SpriteRef picture_;
    Hooks hooks_;
    Vec2 slot_;
    bool into_pot_ = false;
};

// Cuts what lies on the board.
class Knife : public Actor {
    OBJECT_TYPE(Knife, Actor, "cooking_knife");

    void on_create() override;
    void on_update() override;
    void on_animation_event(std::string_view name) override;
    void on_animation_end() override;

    void cut(Callback on_cut, Callback on_done);

private:
    bool watching_ = false;
    Callback on_cut_;
    Callback on_done_;
};

// The squirrel the cook, who cheers as the pieces fly into her pot.
class CookSquirrel : public Actor {
    OBJECT_TYPE(CookSquirrel, Actor, "cooking_squirrel");

    void on_create() override;
    void on_animation_end() override;

    void cheer(Callback on_done);

private:
    Callback on_done_;
};

// The digit beside the board that counts the pieces on it.
class CountDigit : public Actor {
    OBJECT_TYPE(CountDigit, Actor, "cooking_number");

    void show(int count);
};

}  // namespace tt
