#pragma once

#include <functional>
#include <string>

#include "core/actor.h"

namespace tt {

// Which costume the squirrel wears. The shop knows; the app tells this where to ask.
struct Wardrobe {
    std::function<int()> costume = [] { return 0; };

    std::string skin() const { return "skin_" + std::to_string(costume()); }
};

// The squirrel's bag, which every rescued number jumps into. It starts open.
class Bag : public Actor {
    OBJECT_TYPE(Bag, Actor, "g_bag");

    void on_create() override;
    void on_animation_end() override;

    // The bag hides, and the squirrel carries it in once no leaves cover the screen.
    void bring();
    void open();
    void close();
    void show_closed() { play("idle_1"); }

    Timer close_timer{this, &Bag::close};
    Timer open_timer{this, &Bag::open};

    Callback callback;  // when it has opened, and when it has closed or been carried off
    bool callback_after_placing = false;
    bool double_number = false;  // opening is silent and calls nobody
    bool use_squirrel = false;   // she carries it off once it has closed
    bool play_snd = true;

private:
    void put_down();
    void rustle();
    void send_squirrel(std::string action, Callback when_done);
};

}  // namespace tt
