#pragma once

#include <array>

#include "core/actor.h"

// The clock's hands, and the numbers that live on it and round the room.
namespace tt {

constexpr int last_number = 20;
constexpr Vec2 clock_centre{482, 124};
constexpr double clock_art_scale = 0.5;

// content/sd/g13_assets/clock.rig marks the same places.
constexpr std::array<Vec2, last_number + 1> number_spots{{
    {732, 205}, {532, 59},  {569, 81},  {592, 129}, {569, 173}, {524, 195}, {478, 202},
    {434, 197}, {391, 177}, {362, 142}, {386, 94},  {431, 59},  {483, 49},  {683, 202},
    {193, 225}, {254, 225}, {223, 133}, {459, 344}, {906, 381}, {305, 417}, {169, 380},
}};

class ClockNumber : public Actor {
    OBJECT_TYPE(ClockNumber, Actor, "g13_number");

    // Its sizes: in its place or in the child's hand, and waiting to be picked up.
    static constexpr double pick_scale = 0.18;
    static constexpr double start_scale = 0.5;

    explicit ClockNumber(int number) : value(number) {}
    void on_update() override;
    void on_path_end() override;
    void on_animation_end() override;

    Vec2 spot() const { return number_spots.at(value); }
    // Its size in its place and in the hand.
    double home_scale() const;
    void resize(double new_size);

    void stand_in_place();
    void hide_in_bag();
    // From the bag to where it waits.
    void fly_out(Callback when_out);
    // Rejoices in its place, and then stands still like the others.
    void land();

    const int value;

private:
    void show_skeleton();

    bool placed_ = false;
    Callback when_out_;
};

// The pin in the middle of the dial, and the two hands on it. Their angle is 0 at twelve and falls as they advance.
class ClockHands : public Actor {
    OBJECT_TYPE(ClockHands, Actor, "g13_chhold");

    ClockHands() { depth = -50; }
    void on_create() override;
    void on_update() override;

    void point(double towards) { long_hand_->angle = short_hand_->angle = towards; }
    void unlock();
    void spin() { spinning_ = true; }

private:
    void dress(Actor& hand, std::string_view slot_name, Vec2 pivot) const;

    Ref<Actor> long_hand_;
    Ref<Actor> short_hand_;
    bool spinning_ = false;
};

}  // namespace tt
