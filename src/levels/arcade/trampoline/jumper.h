#pragma once

#include "core/actor.h"

namespace tt {

// The number that runs along, and on the right plate bounces on the trampoline as often as its value.
class TrampolineJumper : public Actor {
    OBJECT_TYPE(TrampolineJumper, Actor, "batut_number");

    static constexpr int most = 9;

    struct Hooks {
        std::function<void(int)> on_bounce;  // the count of the bounce, from 1
        Callback on_stand;                   // it has stepped down and stands
        Callback on_fallen;                  // it is up again after a fall
    };

    explicit TrampolineJumper(Hooks hooks) : hooks_(std::move(hooks)) {}
    void on_create() override;
    void on_update() override;
    void on_animation_end() override;

    int value() const { return value_; }
    void run(int value);
    // Up to the trampoline, and as many bounces as its value.
    void bounce();
    void fall();
    void stop_running();

private:
    void keep_running(double gain, double pitch);

    Hooks hooks_;
    int value_ = 1;
    int next_bounce_ = 1;
    bool watching_ = false;
    SoundHandle running_;
};

// The scenery that scrolls by as the number runs, and the birds that fly along.
class Scenery : public Actor {
    OBJECT_TYPE(Scenery, Actor, "batut_back");

    Scenery(std::string sprite, std::string animation)
        : sprite_name_(std::move(sprite)), animation_(std::move(animation)) {}
    void on_create() override;
    void on_animation_end() override;

    // Back in sight, flying on.
    void show();
    // Hides at the end of the lap that it is on, and stays hidden until shown.
    void fly_off() { flies_off_ = true; }

private:
    std::string sprite_name_;
    std::string animation_;
    bool flies_off_ = false;
};

}  // namespace tt
