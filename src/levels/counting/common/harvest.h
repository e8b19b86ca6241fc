#pragma once

#include <vector>

#include "engine/graphics/particles.h"
#include "levels/common/drag_piece.h"
#include "levels/counting/common/basket_pulse.h"
#include "levels/counting/common/pop_in.h"
#include "levels/counting/common/sway.h"

// The pieces of the levels in which things are picked on the left and on the right, for a basket in the middle.
namespace tt {

// Where everything picked comes down.
constexpr Vec2 basket_mouth{540, 210};

// Shows the first ten things that it has collected, in a pile.
class FruitBasket : public Touchable {
    OBJECT_TYPE(FruitBasket, Touchable);

    void on_create() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    void on_press() override;

    void collect(const SpriteRef& fruit);
    void tip_out() { collected_.clear(); }
    int collected() const { return static_cast<int>(collected_.size()); }

private:
    BasketPulse pulse_;
    std::vector<SpriteRef> collected_;
    bool was_pressed_ = false;
};

// A swaying bush or tree. It takes no touches until it is told to.
class Plant : public Touchable {
    OBJECT_TYPE(Plant, Touchable);

    Plant(SpriteRef image, double amplitude);
    void on_create() override { set_sprite(image_); }
    void on_update() override { sway_.update(); }
    void on_draw(Canvas& canvas) override { sway_.draw(canvas, *this); }
    void on_press() override { when_tapped(); }

    // How far the sway carries what hangs on it.
    Vec2 fruit_shift() const { return {-sway_.lean() * scale.x / 2, 0}; }

    Callback when_tapped;

private:
    SpriteRef image_;
    Sway sway_;
};

// The tufts at the feet of the two trees.
class TreeGrass : public Actor {
    OBJECT_TYPE(TreeGrass, Actor);

    void on_draw(Canvas& canvas) override;
};

// Pops in where it grows. With `drag_fruit` the child drags it to the basket; otherwise a tap is only passed on,
// and the level sends it flying.
class Fruit : public DragPiece {
    OBJECT_TYPE(Fruit, DragPiece);

    // `level` is whose hint timer a drag stops and starts again.
    Fruit(Ref<Actor> level, SpriteRef image, double rest_scale);
    void on_create() override { set_sprite(image_); }
    void on_update() override;
    void on_press() override;
    void on_path_end() override;

    void fly_to_basket();

    Ref<Plant> plant;  // if it grows on one
    Callback when_tapped;
    Callback when_landed;  // by then it no longer counts, but can still be read

protected:
    std::optional<Vec2> landing_place() const override;
    void on_picked_up() override;
    void on_dropped(bool hit) override;
    void on_landed() override;
    void on_returned() override;

private:
    Ref<Actor> level_;
    SpriteRef image_;
    PopIn pop_;
};

// Leaves that come down from the trees above all the time, a few at once.
class DriftingLeaves : public Actor {
    OBJECT_TYPE(DriftingLeaves, Actor);

    void on_create() override { leaves_.emplace(random()); }
    void on_update() override;
    void on_draw(Canvas& canvas) override { leaves_->draw(canvas); }

private:
    std::optional<ParticleSystem> leaves_;
    int frames_since_fall_ = 0;
};

// The leaves that scatter where something is picked.
class TornLeaves : public Actor {
    OBJECT_TYPE(TornLeaves, Actor);

    TornLeaves(int per_burst, double size);
    void on_create() override { leaves_.emplace(random()); }
    void on_update() override { leaves_->update(); }
    void on_draw(Canvas& canvas) override { leaves_->draw(canvas); }

    void burst(Vec2 at);

private:
    int per_burst_;
    double size_;
    std::optional<ParticleSystem> leaves_;
};

}  // namespace tt
