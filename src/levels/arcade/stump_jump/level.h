#pragma once

#include "levels/arcade/common/scrolling_world.h"
#include "levels/common/level_controller.h"

namespace tt {

class BasketSquirrel;

// The squirrel walks through the forest with her basket. Three bushes throw her one, two and three berries, which
// the child drags into the basket; then she trips over a rock, and the child gathers all six again.
class StumpJump : public LevelController {
    OBJECT_TYPE(StumpJump, LevelController, "stump_control");

    StumpJump();
    void on_update() override;
    void on_idle() override;

    // What the squirrel and the obstacles tell the level.
    void stop_world() { scrolling_ = false; }
    void start_world() { scrolling_ = true; }
    void set_jumping(bool jumping) { jumping_ = jumping; }
    void obstacle_left(bool was_stump);
    void begin_collection();
    void end_collection();
    void celebrate();
    void arm_hint() { idle_hint_timer.start(help_timer); }

    Ref<BasketSquirrel> squirrel() const { return squirrel_; }

private:
    void start() override;
    void next_obstacle();
    std::string collection_words() const;

    int stage_ = 0;
    int stumps_placed_ = 0;
    double stumps_wanted_ = 2;
    bool scrolling_ = false;
    bool jumping_ = false;
    Ref<ScrollingWorld> world_;
    Ref<BasketSquirrel> squirrel_;
};

}  // namespace tt
