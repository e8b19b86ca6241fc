#pragma once

#include "core/actor.h"
#include "progress/shop.h"

namespace tt {

class TapBlocker;

struct NutFlight {
    int nuts_count = 1;
    NutLimit limit = NutLimit::usual;
    bool already_paid = false;  // already paid: it only raises the counter's shown number
    Callback when_landed;
};

// A reward that appears, flies into the counter and is paid there, under the shop's `nuts_source`.
class FlyingNut : public Actor {
    OBJECT_TYPE(FlyingNut, Actor, "ending_nut");

    explicit FlyingNut(NutFlight flight = {}) : flight_(std::move(flight)) {}
    void on_create() override;
    void on_animation_end() override;
    void on_path_end() override { play("action"); }

private:
    void fly();
    void land();

    NutFlight flight_;
};

struct NutShower {
    int nut_count = 10;
    bool already_paid = false;
    bool block_screen = true;
    bool enable_indicator_on_end = true;
    int nuts_creation_delay_min = 3;  // frames between two nuts
    int nuts_creation_delay_max = 8;
    Rect area{150, 150, 900, 350};  // where they appear
    Callback when_landed;           // all of them
};

// A larger reward: nut after nut flies in while the counter is held open.
class NutStream : public Actor {
    OBJECT_TYPE(NutStream, Actor, "mass_nuts_achieve");

    explicit NutStream(NutShower shower = {}) : shower_(std::move(shower)) {}
    void on_create() override;

private:
    void send_nut();
    void count_landing();
    void finish();

    NutShower shower_;
    int nuts_sent_ = 0;
    int nuts_landed_ = 0;
    double indicator_start_depth_ = corner_widget_depth;
    Ref<TapBlocker> blocker_;
    Timer nut_timer_{this, &NutStream::send_nut};
};

}  // namespace tt
