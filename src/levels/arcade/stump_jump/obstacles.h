#pragma once

#include "levels/arcade/common/screen_catcher.h"
#include "levels/arcade/stump_jump/squirrel.h"

// What the squirrel meets on her way: stumps, berry bushes and the rock. One stands in the world at a time.
namespace tt {

class Obstacle : public Actor {
    OBJECT_TYPE(Obstacle, Actor, "stump_obstacle");

    Obstacle(Ref<StumpJump> level, double reach, double leaves_at);
    void on_update() override;

protected:
    // Once, when the squirrel comes within its reach.
    virtual void meet_squirrel() = 0;
    virtual bool is_stump() const { return false; }

    Ref<StumpJump> level_;
    double reach_;
    bool met_ = false;

private:
    double leaves_at_;
};

// She jumps it by herself. A little before, a press anywhere is noted as a try.
class Stump : public Obstacle {
    OBJECT_TYPE(Stump, Obstacle, "stump_stump");

    explicit Stump(Ref<StumpJump> level);
    void on_create() override { set_sprite(slot("spr_stump_stump")); }

private:
    void meet_squirrel() override;
    bool is_stump() const override { return true; }
};

class Bush : public Obstacle {
    OBJECT_TYPE(Bush, Obstacle, "stump_bush");

    Bush(Ref<StumpJump> level, int berries);
    void on_create() override;
    void on_animation_end() override;

private:
    void meet_squirrel() override;
    void throw_berries();

    int berries_;
    bool throwing_ = false;
};

class Rock : public Obstacle {
    OBJECT_TYPE(Rock, Obstacle, "stump_rock");

    explicit Rock(Ref<StumpJump> level);
    void on_draw(Canvas& canvas) override;

private:
    void meet_squirrel() override { level_->squirrel()->trip(); }
};

// For a second and a half, tells analytics whether the child tried to make her jump.
class TapChecker : public ScreenCatcher {
    OBJECT_TYPE(TapChecker, ScreenCatcher, "stump_tap_checker");

    explicit TapChecker(Ref<LevelController> level);
    void on_create() override { life_timer_.start(seconds(1.5)); }

private:
    void on_finger_down() override;

    Ref<LevelController> level_;
    Timer life_timer_{this, [this] {
                          log_debug(game(), "tap_checker destroyed");
                          destroy();
                      }};
};

}  // namespace tt
