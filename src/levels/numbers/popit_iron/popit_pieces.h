#pragma once

#include "core/touch/touch.h"
#include "levels/numbers/popit_iron/layouts.h"

namespace tt {

// One bubble along the number, which pops when pressed.
class Bubble : public Touchable {
    OBJECT_TYPE(Bubble, Touchable, "popit_iron_bubble");

    static constexpr double resting_depth = -1;
    static constexpr double bursting_depth = -3;

    Bubble(int number, int stroke, int index, std::vector<int> nodes)
        : stroke_index(stroke), index(index), nodes(std::move(nodes)), number_(number) {}

    void on_create() override;
    void on_press() override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override;

    void squeeze(double share);
    void sparkle(double delay) { sparkle_timer_.start(delay); }
    // Whether `next` lies beside it on its stroke.
    bool leads_to(const Bubble& next) const;

    int stroke_index;
    int index;
    std::vector<int> nodes;  // its neighbours, by their index in its stroke
    bool blown = false;
    Callback when_pressed;
    Callback when_blown;

protected:
    // A red line to each neighbour.
    void draw_links(Canvas& canvas) const;

private:
    int number_;
    Timer sparkle_timer_{this, [this] {
                             play("sparkle");
                             animation_speed = 1;
                         }};
};

// The toy under the bubbles. They give a little whenever it pulses.
class PopItToy : public Actor {
    OBJECT_TYPE(PopItToy, Actor, "popit_iron_number");

    explicit PopItToy(int number) : number_(number) {}

    void on_create() override { show(number_); }
    void on_update() override;
    void on_animation_end() override { play("idle"); }

    void show(int number);
    void pulse();

private:
    int number_;
};

// The sheet of bubble wrap that it lies on.
class BubbleSheet : public Actor {
    OBJECT_TYPE(BubbleSheet, Actor, "popit_iron_canvas");

    void on_create() override;
    void on_animation_end() override { play("idle"); }

    void ripple();
};

}  // namespace tt
