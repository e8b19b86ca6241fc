#pragma once

#include "levels/arcade/stump_jump/level.h"
#include "levels/common/drag_piece.h"

namespace tt {

// She walks on the spot while the world scrolls, jumps the stumps by herself, lifts her basket at each bush and
// spills it over the rock.
class BasketSquirrel : public Actor {
    OBJECT_TYPE(BasketSquirrel, Actor, "stump_squirrel");

    static constexpr int basket_places = 6;

    explicit BasketSquirrel(Ref<StumpJump> level);
    void on_create() override;
    void on_animation_event(std::string_view name) override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override;

    void walk();
    void jump();
    void lift_basket();
    void trip();
    void berry_came_back();
    void expect_berries(int count) { berries_in_sky_ = count; }

    // The middle of the basket, where berries are dropped; nothing while she has none.
    std::optional<Vec2> basket() const;
    int berries_in_basket() const { return berries_in_basket_; }
    // Where the full basket stands while she dances; the front view has none of its own.
    std::optional<Vec2> set_down_basket() const { return set_down_basket_; }

private:
    void stop_steps();
    void spill();
    void dance();
    void show_basket();

    Ref<StumpJump> level_;
    int berries_in_basket_ = 0;
    int berries_in_sky_ = 0;  // still to be brought back
    std::optional<Vec2> set_down_basket_;
    SoundHandle steps_;
    Timer fall_timer_{this, [this] {
                          level_->stop_world();
                          level_->set_jumping(false);
                      }};
};

// A berry in the air, which the child drags into the basket.
class Berry : public DragPiece {
    OBJECT_TYPE(Berry, DragPiece, "stump_berry");

    explicit Berry(Ref<StumpJump> level);
    void on_create() override;

private:
    std::optional<Vec2> landing_place() const override;
    void on_picked_up() override { level_->stop_hints(); }
    void on_dropped(bool hit) override { hit ? play_game_drop_success() : play_game_drop_failure(); }
    void on_landed() override;
    void on_returned() override { level_->arm_hint(); }

    Ref<StumpJump> level_;
};

}  // namespace tt
