#pragma once

#include "core/actor.h"

namespace tt {

class Balloon;

// How a ceremony hands back to its level. With none of it set, it leads to the next level itself.
struct CeremonyHost {
    Ref<Actor> control;  // whose hints stop
    Callback when_praised;
    Callback when_covered;  // by the leaves
};

// The older way to close a level, played over the level itself: a veil, a big nut, rising balloons and the leaves.
class NutCeremony : public Actor {
    OBJECT_TYPE(NutCeremony, Actor, "nuts_count_controller");

    explicit NutCeremony(CeremonyHost host = {}) : host_(std::move(host)) {}
    void on_create() override;
    void on_animation_end() override;

private:
    void show_counter();
    void pay_nut();
    void start_balloons();
    void release_row();
    void count_pop(Balloon& balloon);
    void drop_nut(const Balloon& from);
    void finish();
    void report(const EventWords& words) const;

    CeremonyHost host_;
    int balloons_popped_ = 0;
    Timer pay_timer_{this, &NutCeremony::pay_nut};
    Timer start_timer_{this, &NutCeremony::start_balloons};
    Timer row_timer_{this, &NutCeremony::release_row};
    Timer end_timer_{this, &NutCeremony::finish};
};

}  // namespace tt
