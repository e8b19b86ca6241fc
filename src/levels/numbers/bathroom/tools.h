#pragma once

#include "levels/numbers/common/tracing/trace_pointer.h"

namespace tt {

class g11_pointer : public trace_pointer {
    OBJECT_TYPE(g11_pointer, trace_pointer);

    using trace_pointer::trace_pointer;
};

class g11_soap : public g11_pointer {
    OBJECT_TYPE(g11_soap, g11_pointer);

    explicit g11_soap(Ref<TracingScene> scene)
        : g11_pointer(std::move(scene), {.word = "soap", .sound = Sound::gg1_soap, .takes_early_press = true}) {}
    void on_create() override;
    void on_update() override;

private:
    void on_start() override;
};

class g11_shower : public g11_pointer {
    OBJECT_TYPE(g11_shower, g11_pointer);

    explicit g11_shower(Ref<TracingScene> scene) : g11_pointer(std::move(scene), {.word = "washing"}) {}
    void on_create() override;
    void on_update() override;
    void on_animation_end() override;

private:
    void on_start() override;
    void leave() override;

    int frames_at_work_ = 0;
};

class g11_towel : public g11_pointer {
    OBJECT_TYPE(g11_towel, g11_pointer);

    explicit g11_towel(Ref<TracingScene> scene)
        : g11_pointer(std::move(scene), {.word = "towel", .sound = Sound::gg1_towel}) {}
    void on_create() override { set_sprite(slot("spr_g11_towel2")); }

private:
    void on_start() override;
};

}  // namespace tt
