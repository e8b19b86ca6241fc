#pragma once

#include <optional>

#include "levels/common/level_controller.h"

namespace tt {

enum class FishColour { yellow, purple };

// What the child's fish and its rival share. Both drop in, swim, eat and grow twice.
class AquariumFish : public Actor {
    OBJECT_TYPE(AquariumFish, Actor);

    static constexpr int last_phase = 2;

    void on_create() override;
    virtual void grow();

    const FishColour colour;
    int phase = 0;
    Callback when_fed;

protected:
    struct Build {
        double run_speed;
        double pick_range;
        double margin_growth;  // the share by which its distance from the glass grows with each phase
    };

    AquariumFish(FishColour colour, const Build& build);

    // The part of `area` that it swims in.
    Rect inside(const Rect& area) const;
    void run_to(Vec2 place) { swim_to(place, run_speed_, "run"); }
    void wander_in(const Rect& area);
    // Removes the pellet within its reach, if there is one.
    bool snap_at_pellet();
    void chew();
    bool is_chewing() const { return animation() == "eat"; }
    // The shortest of paths, so that `on_path_end` decides what it does next.
    void drift_on();

    double pick_range_;

private:
    void take_picture();
    void swim_to(Vec2 place, double speed, std::string_view manner);

    double idle_speed_ = 2;
    double run_speed_;
    double margin_growth_;
};

// The child's fish: it swims to a tap, and eats the first pellet that it meets on the way.
class ChildFish : public AquariumFish {
    OBJECT_TYPE(ChildFish, AquariumFish, "aquarium_pfish");

    ChildFish(FishColour colour, Ref<LevelController> level);
    void on_update() override;
    void on_path_end() override;
    void on_animation_end() override;
    void grow() override;

    void send_to(Vec2 tap);

    Callback before_first_bite;
    Callback when_swallowed;

private:
    void judge_tap(Vec2 tap);
    bool is_near_pellet(Vec2 point) const;

    Ref<LevelController> level_;
    bool heading_for_tap_ = false;  // on its way to a tap
    bool tap_on_food_ = false;
    int pellets_eaten_ = 0;
    int free_taps_ = 0;
};

// The rival. It eats only where a swim ends, and never once it is fully grown, so the child always wins.
class RivalFish : public AquariumFish {
    OBJECT_TYPE(RivalFish, AquariumFish, "aquarium_cfish");

    explicit RivalFish(FishColour colour);
    void on_path_end() override;
    void on_animation_end() override;

    void send_to(Vec2 place);

private:
    std::optional<Vec2> after_meal_;  // where it was sent while it ate
};

}  // namespace tt
