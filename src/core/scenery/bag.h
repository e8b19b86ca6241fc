#pragma once

#include <functional>
#include <string>

#include "core/actor.h"
#include "core/scenery/wardrobe.h"

namespace tt {

// When the bag rustles. A number of two digits stretches the bag open again, and that is not heard.
enum class Rustle { always, on_closing, never };

// How a bag behaves, and whom it tells of each thing it has done. It is settled once, when the bag is made.
struct BagSetup {
    bool carried_off = false;  // the squirrel takes it away once it has closed
    Rustle rustle = Rustle::always;

    Callback when_put_down;  // by the squirrel who brought it
    Callback when_opened;
    Callback when_closed;  // and left where it stands
    Callback when_carried_off;
};

// The squirrel's bag, which every rescued number jumps into. It starts open.
class Bag : public Actor {
    OBJECT_TYPE(Bag, Actor, "g_bag");

    explicit Bag(BagSetup setup = {}) : setup_(std::move(setup)) {}
    void on_create() override;
    void on_animation_end() override;

    // The bag hides, and the squirrel carries it in once no leaves cover the screen.
    void bring();
    void open();
    void close();
    // With no frames, at once.
    void open_after(double frames) { frames > 0 ? open_timer_.start(frames) : open(); }
    void close_after(double frames) { frames > 0 ? close_timer_.start(frames) : close(); }
    void show_closed() { play("idle_1"); }

private:
    void put_down();
    void rustle();
    void send_squirrel(std::string action, Callback when_done);

    BagSetup setup_;
    Timer close_timer_{this, &Bag::close};
    Timer open_timer_{this, &Bag::open};
};

}  // namespace tt
