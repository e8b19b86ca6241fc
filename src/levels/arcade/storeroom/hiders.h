#pragma once

#include <optional>

#include "core/scenery/animations.h"

// Those who sit in the storeroom's dark.
namespace tt {

class Flashlight;

// Its skeleton spans the room: it holds the number in its hiding place, its nut and its way out.
class HidingNumber : public Actor {
    OBJECT_TYPE(HidingNumber, Actor, "rm_storeroom_number");

    explicit HidingNumber(int number);
    void on_create() override;
    void on_animation_event(std::string_view name) override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override;

    bool can_be_found() const { return hideout && !collected; }
    void notice_light(const Flashlight& light);
    // Waves, and shows where it is with a pulse_ at that depth.
    void beckon(double pulse_depth);
    // Takes its nut, calls back and walks off.
    void come_out(Callback when_nut_taken);

    const int value;
    bool collected = false;
    int place_in_finds = 0;       // its place in the order of this stage's finds
    std::optional<Vec2> hideout;  // where the light finds it, once it has settled
    Callback when_found;
    Callback when_gone;

private:
    void settle();

    Callback when_nut_taken_;
    SoundHandle steps_;
    Ref<OneShotAnimation> pulse_;
    Timer settle_timer_{this, &HidingNumber::settle};
};

// Dozes beside a number until the light sends it scurrying off the screen.
class Spider : public Actor {
    OBJECT_TYPE(Spider, Actor, "rm_storeroom_spider");

    Spider();
    void on_create() override;
    void on_animation_end() override;

    void notice_light(const Flashlight& light);

private:
    bool is_running() const { return motion.speed > 0; }

    SoundHandle tiptoes_;
};

}  // namespace tt
