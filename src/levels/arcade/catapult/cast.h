#pragma once

#include "core/scenery/frame_marks.h"
#include "core/scenery/two_tracks.h"

namespace tt {

// The number on its catapult. It jumps on the arm and flings its fruits up into the sky.
class CatapultNumber : public Actor {
    OBJECT_TYPE(CatapultNumber, Actor, "catapult_number");

    explicit CatapultNumber(Callback when_thrown);
    void on_create() override;
    void on_update() override { marks_.check(*this); }
    void on_animation_end() override;

    // Stands by its catapult, and jumps a second later.
    void get_ready(int number);

private:
    void jump();

    Callback when_thrown_;
    FrameMarks marks_;
    Timer jump_timer_{this, &CatapultNumber::jump};
};

// The squirrel beside the catapult, her mouth open for the fruits. Track 1 is her mouth.
class CatapultSquirrel : public TwoTrackActor {
    OBJECT_TYPE(CatapultSquirrel, TwoTrackActor, "catapult_squirrel");

    CatapultSquirrel();
    void on_create() override;

    // Waits, and is surprised when the fruits fly.
    void watch();
    void eat();

private:
    bool hand_over(int track) override;
    void be_surprised();

    SoundHandle munching_;
    Timer surprise_timer_{this, &CatapultSquirrel::be_surprised};
    Timer gasp_timer_{this, [this] { play_sound(Streamed::catapult_surprise, {.gain = 0.5}); }};
};

}  // namespace tt
