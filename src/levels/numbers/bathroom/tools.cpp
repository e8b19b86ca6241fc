/*
 * Gives the bathroom's tools their resting and working looks and the bubbles and drops they shed.
 * A tool changes its look or wakes its animation in on_start(), and the soap and shower let the
 * base update first, then add particles while is_at_work() holds. The particles look after
 * themselves: a bubble bursts on a timer and a drop goes once it has fallen below the screen.
 */
#include "levels/numbers/bathroom/tools.h"

namespace tt {
namespace {

constexpr double spray_depth = -4.9;  // over the number's coats, under its face

constexpr Vec2 resting_soap_origin{148, 68};
constexpr double working_soap_scale = 0.64;
constexpr double shower_scale = 0.86;
constexpr Vec2 working_towel_origin{53, 81};
constexpr double working_towel_scale = 0.6;

class FoamBubble : public Actor {
    OBJECT_TYPE(FoamBubble, Actor, "g11_fbubble");

    void on_create() override {
        set_sprite(picture(Picture::foam_bubble));
        motion = {.speed = random().real(4, 8), .direction = random().real(4, 176)};
        // The soap makes a bubble on every working frame, so this lifetime also limits how many
        // are alive at once.
        burst_timer_.start(random().between(12, 48));
    }

private:
    Timer burst_timer_{this, &FoamBubble::destroy};
};

class WaterDrop : public Actor {
    OBJECT_TYPE(WaterDrop, Actor, "g11_fdrop");

    void on_create() override {
        set_sprite(picture(Picture::water_drop));
        position.x += random().between(-spread, spread);
        motion.gravity = 1;
    }
    void on_update() override {
        if (position.y > out_of_sight) destroy();
    }

private:
    static constexpr int spread = 50;
    static constexpr double out_of_sight = 800;
};

}  // namespace

void Soap::on_create() {
    set_sprite(slot("spr_g11_soap2"));
    sprite()->set_origin(resting_soap_origin);
}

void Soap::on_start() {
    set_sprite(slot("spr_g11_soap1"));
    scale = uniform(working_soap_scale);
}

void Soap::on_update() {
    Base::on_update();
    if (is_at_work()) create<FoamBubble>(position, spray_depth);
}

void Shower::on_create() {
    set_sprite(slot("spr_g11_shower"));
    play("action_1");
    // Keeps "action_1" from running until on_start() sets the speed to 1; when it has played
    // through, "idle" takes over.
    animation_speed = 0;
    scale = uniform(shower_scale);
}

void Shower::on_start() {
    play_sound(Sound::shower, {.loop = true});
    animation_speed = 1;
}

void Shower::on_update() {
    Base::on_update();
    // The count moves only while at work, so drops fall on working frames 0, 2, 4 and so on.
    if (is_at_work() && frames_at_work_++ % 2 == 0) create<WaterDrop>(position, spray_depth);
}

void Shower::on_animation_end() {
    if (animation() == "action_1") play("idle");
}

void Shower::leave() {
    // The sound loops, so it would go on after the shower has left.
    stop_sound(Sound::shower);
    Base::leave();
}

void Towel::on_start() {
    set_sprite(slot("spr_g11_towel1"));
    sprite()->set_origin(working_towel_origin);
    scale = uniform(working_towel_scale);
}

}  // namespace tt
