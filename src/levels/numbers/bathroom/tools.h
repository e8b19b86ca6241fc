/*
 * Sets up three tools on top of TracingTool. Each constructor passes the base its options, and the
 * overrides add what the base does not do: the pictures, the particles and, for the shower, its
 * sound.
 */
#pragma once

#include "levels/numbers/common/tracing/tracing_tool.h"

namespace tt {

// What the bathroom's three tools share: the name by which the game knows them all.
class BathTool : public TracingTool {
    OBJECT_TYPE(BathTool, TracingTool, "g11_pointer");
    using TracingTool::TracingTool;
};

class Soap : public BathTool {
    OBJECT_TYPE(Soap, BathTool, "g11_soap");

    // Of the three, only the soap sets takes_early_press.
    explicit Soap(Ref<TracingScene> scene)
        : BathTool(std::move(scene), {.word = "soap", .sound = Sound::soaping, .takes_early_press = true}) {}
    void on_create() override;
    void on_update() override;

private:
    void on_start() override;
};

class Shower : public BathTool {
    OBJECT_TYPE(Shower, BathTool, "g11_shower");

    // No sound is given in the options, because the shower starts its own loop in on_start() and
    // stops it in leave().
    explicit Shower(Ref<TracingScene> scene) : BathTool(std::move(scene), {.word = "washing"}) {}
    void on_create() override;
    void on_update() override;
    void on_animation_end() override;

private:
    void on_start() override;
    void leave() override;

    // Only its being odd or even matters, so it needs no reset.
    int frames_at_work_ = 0;
};

class Towel : public BathTool {
    OBJECT_TYPE(Towel, BathTool, "g11_towel");

    explicit Towel(Ref<TracingScene> scene)
        : BathTool(std::move(scene), {.word = "towel", .sound = Sound::towelling}) {}
    void on_create() override { set_sprite(slot("spr_g11_towel2")); }

private:
    void on_start() override;
};

}  // namespace tt
