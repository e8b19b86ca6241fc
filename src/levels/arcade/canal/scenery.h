#pragma once

#include "core/actor.h"
#include "levels/arcade/canal/trenches.h"

// What the water passes: the pond, the trench, the garden and its carrots; and the squirrel who waits by them.
namespace tt {

// Lets its water out at the outlet once asked, at the end of its present ripple.
class Pond : public Actor {
    OBJECT_TYPE(Pond, Actor, "canal_ocean");

    Pond();
    void on_create() override;
    void on_update() override;
    void on_animation_end() override;

    void reset(PondOutlet outlet);
    void release_water() { releasing_ = true; }

    Callback when_trench_reached;  // a little after the sluice opens

private:
    PondOutlet outlet_ = PondOutlet::low;
    bool releasing_ = false;
    Timer trench_timer_{this, [this] { when_trench_reached(); }};
};

// Carries the water from the pond to the garden along one of the five layouts.
class Trench : public Actor {
    OBJECT_TYPE(Trench, Actor, "canal_canal");

    Trench();
    void on_animation_end() override;

    void dig(int layout);
    // Calls back halfway, and when the water has reached the garden.
    void fill(Callback halfway, Callback reached_garden);

private:
    Callback when_halfway_;
    Callback when_full_;
    Timer halfway_timer_{this, [this] { when_halfway_(); }};
};

// Grows from a sprout to a carrot in three pictures, each fading into the next.
class Carrot : public Actor {
    OBJECT_TYPE(Carrot, Actor, "canal_carrot");

    static constexpr int last_state = 2;

    Carrot(int state, Callback when_grown);
    void on_create() override;
    void on_update() override;

    void grow() { wait_timer_.start(seconds(1)); }
    void appear() {
        alpha = 0;
        fading_in_ = true;
    }

private:
    void fade_into_next();

    int state_;
    Callback when_grown_;
    bool fading_in_ = false;
    bool fading_out_ = false;
    Timer wait_timer_{this, &Carrot::fade_into_next};
};

class Garden : public Actor {
    OBJECT_TYPE(Garden, Actor, "canal_garden");

    Garden();
    void on_create() override;
    void on_animation_end() override;

    void reset(GardenInlet inlet);
    void water(Callback when_soaked);

private:
    GardenInlet inlet_ = GardenInlet::middle;
    Callback when_soaked_;
};

class CanalSquirrel : public Actor {
    OBJECT_TYPE(CanalSquirrel, Actor, "canal_squirrel");

    CanalSquirrel();
    void on_create() override;
    void on_animation_end() override;

    void stand_by(GardenInlet inlet);
    void dance(bool second);

private:
    std::string dances_[2];
};

}  // namespace tt
