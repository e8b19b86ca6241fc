#pragma once

#include "core/buttons/buttons.h"

namespace tt {

// The squirrel and her friends cheering under bunting and confetti, in front of the blurred level.
class CheeringParty : public Actor {
    OBJECT_TYPE(CheeringParty, Actor, "end_level_party");

    void on_create() override;
    void on_animation_end() override;

    void cheer();
};

// The big nut that the level has earned. It raises the counter's shown number as it lifts its cap.
class EarnedNut : public Actor {
    OBJECT_TYPE(EarnedNut, Actor, "end_level_nut_anim");

    void on_create() override;
    void on_animation_end() override;

    void close() { play("nut_off"); }

    Callback when_shown;

private:
    void count_nut();

    Timer count_timer_{this, &EarnedNut::count_nut};
};

// Fades in, and fades away once the child has chosen.
class EndLevelButton : public SqueezeButton {
    OBJECT_TYPE(EndLevelButton, SqueezeButton);

    void on_create() override;
    void on_update() override;
    void on_press() override;

    void fade();

    Callback when_pressed;

private:
    bool fading_ = false;
};

class ReplayButton : public EndLevelButton {
    OBJECT_TYPE(ReplayButton, EndLevelButton, "end_level_replay_btn");

    void on_create() override;
};

class NextLevelButton : public EndLevelButton {
    OBJECT_TYPE(NextLevelButton, EndLevelButton, "end_level_next_btn");

    void on_create() override;
};

}  // namespace tt
