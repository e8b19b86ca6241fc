#pragma once

#include <optional>
#include <string>

#include "core/touch/touch.h"
#include "engine/audio/audio.h"
#include "levels/counting/seeds/seed_jar.h"

namespace tt {

class SeedLevel;

// What one level's characters are. The levels differ only in this.
struct CharacterStyle {
    std::string pictures;  // the skeleton's slot, which ends in the number
    bool robot = false;    // takes a seed out of the jar instead of pouring
    double size = 1;
    double size_in_sum = 1;
    Vec2 jar_spot;
    double busy_speed = 1;          // of its animations from the tap until it has put its sack away
    Vec2 spout;                     // where its seeds leave the sack
    std::optional<Vec2> flies_via;  // else it fades out and reappears in the sum
    std::string mark;               // the sign that holds the place of the missing number
    Vec2 mark_at;
    bool mark_fades = false;  // while it jumps, before it flies in
};

enum class Role { left, right, wrong };

// A number that the child taps. The right one walks to the jar, pours its seeds (or a robot takes one out) and goes
// into the sum; a wrong one shakes its head.
class WalkingNumber : public Touchable {
    OBJECT_TYPE(WalkingNumber, Touchable);

    WalkingNumber(SeedLevel& level, Role role, int value) : level_(&level), role_(role), value_(value) {}
    void on_create() override;
    void on_press() override;
    void on_update() override;
    void on_animation_end() override;
    void on_path_end() override;
    void on_draw(Canvas& canvas) override;

    Role role() const { return role_; }
    bool is_wrong() const { return role_ == Role::wrong; }
    int value() const { return value_; }
    // Walking to the jar, pouring or putting the sack away: another may not start meanwhile.
    bool is_busy() const;
    bool was_tapped() const { return picked_; }
    bool fading_in() const { return fade_.fading_in(alpha); }

    Vec2 place_in_sum;
    // Faded out after pouring and moved to its place in the sum, unseen.
    void fade_into_sum() { fade_.out(); }
    void show_in_sum() { fade_.in(alpha); }
    void fade_away() {
        leaving_ = true;
        fade_.out();
    }
    // Jumps, then flies into its place.
    void jump_into_sum();

private:
    const CharacterStyle& style() const;
    void arrive_at_jar();
    void pour();
    void fly();
    void draw_mark(Canvas& canvas);

    SeedLevel* level_;
    Role role_;
    int value_;
    bool picked_ = false;
    int seeds_left_ = 0;
    bool pouring_ = false;
    bool leaving_ = false;
    double mark_alpha_ = 1;
    Fade fade_;
    SoundHandle steps_;
    Timer flight_timer_{this, &WalkingNumber::fly};
    Timer take_timer_{this, [this] { level_jar().give_seed(); }};
    SeedJar& level_jar() const;
};

}  // namespace tt
