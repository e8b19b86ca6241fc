#pragma once

#include <optional>

#include "core/scenery/animations.h"

// Those who sit in the storeroom's dark.
namespace tt {

// Its skeleton spans the room: it holds the number in its hiding place, its nut and its way out.
class rm_storeroom_number : public Actor {
    OBJECT_TYPE(rm_storeroom_number, Actor);

    explicit rm_storeroom_number(int value);
    void on_create() override;
    void on_animation_event(std::string_view name) override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override;

    bool can_be_found() const { return light_position && !collected; }
    // Waves, and shows where it is with a pulse at that depth.
    void beckon(double pulse_depth);
    // Takes its nut, calls back and walks off.
    void come_out(Callback when_nut_taken);

    const int ind;  // its value
    bool collected = false;
    int activated_number = 0;            // its place in the order of this stage's finds
    std::optional<Vec2> light_position;  // where the light finds it, once it has settled
    Callback when_found;
    Callback when_gone;

private:
    void settle();

    Callback when_nut_taken_;
    SoundHandle walk_snd;
    Ref<OneShotAnimation> pulse;
    Timer settle_timer_{this, &rm_storeroom_number::settle};
};

// Dozes beside a number until the light sends it scurrying off the screen.
class rm_storeroom_spider : public Actor {
    OBJECT_TYPE(rm_storeroom_spider, Actor);

    rm_storeroom_spider();
    void on_create() override;
    void on_animation_end() override;

    void notice_light(Vec2 light);

private:
    bool is_running() const { return motion.speed > 0; }

    SoundHandle snd_run;
};

}  // namespace tt
