/*
 * Moves, feeds and grows both fish. Swimming is a loop: the end of a path calls on_path_end, which
 * starts the next one, and a meal breaks the loop until the "eat" animation ends and drift_on
 * starts a short path again. The child's fish looks for food on every frame of a swim to a tap,
 * the rival only when a path ends. Growth is not decided here: chew() calls when_fed, and whoever
 * set that callback may call grow().
 */
#include "levels/arcade/aquarium/fish.h"

#include <fmt/core.h>

#include <algorithm>

#include "levels/arcade/aquarium/pellet.h"

namespace tt {
namespace {

constexpr double bar_width = 140;
constexpr Vec2 fish_size{80, 60};
constexpr Rect tank{0, 0, ref_width, ref_height};

constexpr double idle_speed_growth = 1;
constexpr double run_speed_growth = 2;
constexpr double pick_range_growth = 15;
constexpr int free_taps_per_report = 3;

}  // namespace

AquariumFish::AquariumFish(FishColour fish_colour, const Build& build)
    : colour(fish_colour),
      pick_range_(build.pick_range),
      run_speed_(build.run_speed),
      margin_growth_(build.margin_growth) {}

void AquariumFish::on_create() {
    take_picture();
    play("fall");
}

void AquariumFish::grow() {
    ++phase;
    take_picture();
    // Two growths take the child's running speed from 5 to 9 and the rival's from 3 to 7.
    idle_speed_ += idle_speed_growth;
    run_speed_ += run_speed_growth;
}

// Each colour's pictures count down from the smallest fish.
void AquariumFish::take_picture() {
    const int smallest = colour == FishColour::yellow ? 3 : 6;
    // Yellow goes from 3 to 1 and purple from 6 to 4, so a third growth would show purple as the
    // smallest yellow fish.
    set_sprite(slot(fmt::format("spr_aquarium_fish_{}", smallest - phase)));
}

Rect AquariumFish::inside(const Rect& area) const {
    // For the child's fish the side margin is 140 + 80 = 220 at first and 140 + 80 * 1.5 = 260
    // when fully grown, which keeps the larger body off the bars.
    return area.inset(Vec2{bar_width, 0} + fish_size * (1 + phase * margin_growth_));
}

void AquariumFish::wander_in(const Rect& area) {
    const Rect water = inside(area);
    const auto somewhere = [this](double low, double high) { return std::round(random().real(low, high)); };
    swim_to({somewhere(water.left, water.right), somewhere(water.top, water.bottom)}, idle_speed_, "idle");
}

void AquariumFish::swim_to(Vec2 place, double speed, std::string_view manner) {
    // An animation that is already running is not started over.
    if (animation() != manner) play(manner);
    // The pictures face left, so a swim to the right mirrors them.
    scale.x = place.x <= position.x ? 1 : -1;
    follow_smooth_path(speed, {place});
}

bool AquariumFish::snap_at_pellet() {
    const auto food = nearest_pellet(game(), position);
    if (!food || greater(distance(food->position, position), pick_range_)) return false;
    food.destroy();
    return true;
}

// It may grow when it is fed, so the animation is asked of its new picture.
void AquariumFish::chew() {
    stop_path();
    when_fed();
    play("eat");
}

void AquariumFish::drift_on() {
    play("idle");
    follow_smooth_path(idle_speed_, {position + Vec2{1, 0}});
}

ChildFish::ChildFish(FishColour colour, Ref<LevelController> level)
    : AquariumFish(colour, {.run_speed = 5, .pick_range = 35, .margin_growth = 0.25}), level_(std::move(level)) {}

void ChildFish::grow() {
    AquariumFish::grow();
    pick_range_ += pick_range_growth;
}

// It keeps clear of the bars, but follows a tap to the very top and bottom.
void ChildFish::send_to(Vec2 tap) {
    heading_for_tap_ = true;
    judge_tap(tap);
    run_to({clamp(tap, inside(fit().rect())).x, tap.y});
}

// A tap in the dead zone neither counts as a free tap nor resets the count. A tap near food resets
// it, and so does the third free tap.
void ChildFish::judge_tap(Vec2 tap) {
    tap_on_food_ = is_near_pellet(tap);
    if (tap_on_food_) {
        free_taps_ = 0;
    } else if (!inside(fit().rect()).contains(tap)) {
        level_->report({"tap_dead_zone"});
    } else if (++free_taps_ == free_taps_per_report) {
        free_taps_ = 0;
        level_->report({"tap_free"});
    }
}

bool ChildFish::is_near_pellet(Vec2 point) const {
    return std::ranges::any_of(all<Pellet>(), [&](const auto& food) {
        // Measured to the nearest point of the pellet's box, so a tap on the pellet has distance
        // zero. A pellet without a box counts as out of reach.
        const auto bounds = food->box();
        return bounds && at_most(distance(point, clamp(point, *bounds)), pick_range_);
    });
}

void ChildFish::on_update() {
    // A wandering fish passes pellets by. The flag is tested first because snap_at_pellet()
    // removes the pellet that it finds.
    if (!heading_for_tap_ || !snap_at_pellet()) return;
    heading_for_tap_ = false;
    if (++pellets_eaten_ == 1) before_first_bite();
    level_->report({fmt::format("catch_{}_success", pellets_eaten_), int{tap_on_food_}});
    chew();
}

void ChildFish::on_path_end() {
    // The flag is still set only if no pellet was met on the way, so a tap on food has missed.
    if (heading_for_tap_ && tap_on_food_) level_->report({fmt::format("catch_{}_fail", pellets_eaten_ + 1)});
    heading_for_tap_ = false;
    wander_in(fit().rect());
}

void ChildFish::on_animation_end() {
    if (is_chewing()) {
        drift_on();
        when_swallowed();
    } else if (animation() == "fall") {
        wander_in(fit().rect());
    }
}

RivalFish::RivalFish(FishColour colour)
    : AquariumFish(colour, {.run_speed = 3, .pick_range = 40, .margin_growth = 0.5}) {}

void RivalFish::send_to(Vec2 place) {
    if (is_chewing()) {
        // A meal is not broken off. Only the latest place is kept, for the first path end that
        // brings no further bite.
        after_meal_ = place;
    } else {
        after_meal_.reset();
        run_to(clamp(place, inside(fit().rect())));
    }
}

void RivalFish::on_path_end() {
    // The phase is tested first, or a fully grown rival would still take the pellet away.
    if (phase < last_phase && snap_at_pellet()) {
        chew();
    } else if (const auto place = std::exchange(after_meal_, {})) {
        run_to(clamp(*place, inside(tank)));
    } else {
        wander_in(tank);
    }
}

void RivalFish::on_animation_end() {
    if (is_chewing()) {
        drift_on();
    } else if (animation() == "fall") {
        // It stays in place until send_to() starts its first path.
        play("idle");
    }
}

}  // namespace tt
