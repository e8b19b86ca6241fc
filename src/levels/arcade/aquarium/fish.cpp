#include "levels/arcade/aquarium/fish.h"

#include <fmt/core.h>

#include <algorithm>

#include "levels/arcade/aquarium/food.h"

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
    : kind(fish_colour),
      pick_range(build.pick_range),
      run_speed(build.run_speed),
      margin_growth_(build.margin_growth) {}

void AquariumFish::on_create() {
    take_picture();
    play("fall");
}

void AquariumFish::grow() {
    ++phase;
    take_picture();
    idle_speed += idle_speed_growth;
    run_speed += run_speed_growth;
}

// Each colour's pictures count down from the smallest fish.
void AquariumFish::take_picture() {
    const int smallest = kind == FishColour::yellow ? 3 : 6;
    set_sprite(slot(fmt::format("spr_aquarium_fish_{}", smallest - phase)));
}

Rect AquariumFish::inside(const Rect& area) const {
    return area.inset(Vec2{bar_width, 0} + fish_size * (1 + phase * margin_growth_));
}

void AquariumFish::wander_in(const Rect& area) {
    const Rect water = inside(area);
    const auto somewhere = [this](double low, double high) { return std::round(random().real(low, high)); };
    swim_to({somewhere(water.left, water.right), somewhere(water.top, water.bottom)}, idle_speed, "idle");
}

void AquariumFish::swim_to(Vec2 place, double speed, std::string_view manner) {
    if (animation() != manner) play(manner);
    scale.x = place.x <= position.x ? 1 : -1;
    follow_smooth_path(speed, {place});
}

bool AquariumFish::snap_at_food() {
    const auto food = nearest_food(game(), position);
    if (!food || greater(distance(food->position, position), pick_range)) return false;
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
    follow_smooth_path(idle_speed, {position + Vec2{1, 0}});
}

aquarium_pfish::aquarium_pfish(FishColour fish_colour, Ref<LevelController> level)
    : AquariumFish(fish_colour, {.run_speed = 5, .pick_range = 35, .margin_growth = 0.25}), level_(std::move(level)) {}

void aquarium_pfish::grow() {
    AquariumFish::grow();
    pick_range += pick_range_growth;
}

// It keeps clear of the bars, but follows a tap to the very top and bottom.
void aquarium_pfish::send_to(Vec2 tap) {
    feast = true;
    judge_tap(tap);
    run_to({clamp(tap, inside(fit().rect())).x, tap.y});
}

void aquarium_pfish::judge_tap(Vec2 tap) {
    tap_on_food = is_near_food(tap);
    if (tap_on_food) {
        free_taps = 0;
    } else if (!inside(fit().rect()).contains(tap)) {
        level_->report({"tap_dead_zone"});
    } else if (++free_taps == free_taps_per_report) {
        free_taps = 0;
        level_->report({"tap_free"});
    }
}

bool aquarium_pfish::is_near_food(Vec2 point) const {
    return std::ranges::any_of(all<aquarium_food>(), [&](const auto& food) {
        const auto bounds = food->box();
        return bounds && at_most(distance(point, clamp(point, *bounds)), pick_range);
    });
}

void aquarium_pfish::on_update() {
    if (!feast || !snap_at_food()) return;
    feast = false;
    if (++food_eaten == 1) before_first_bite();
    level_->report({fmt::format("catch_{}_success", food_eaten), int{tap_on_food}});
    chew();
}

void aquarium_pfish::on_path_end() {
    if (feast && tap_on_food) level_->report({fmt::format("catch_{}_fail", food_eaten + 1)});
    feast = false;
    wander_in(fit().rect());
}

void aquarium_pfish::on_animation_end() {
    if (is_chewing()) {
        drift_on();
        when_swallowed();
    } else if (animation() == "fall") {
        wander_in(fit().rect());
    }
}

aquarium_cfish::aquarium_cfish(FishColour fish_colour)
    : AquariumFish(fish_colour, {.run_speed = 3, .pick_range = 40, .margin_growth = 0.5}) {}

void aquarium_cfish::send_to(Vec2 place) {
    if (is_chewing()) {
        after_meal_ = place;
    } else {
        after_meal_.reset();
        run_to(clamp(place, inside(fit().rect())));
    }
}

void aquarium_cfish::on_path_end() {
    if (phase < last_phase && snap_at_food()) {
        chew();
    } else if (const auto place = std::exchange(after_meal_, {})) {
        run_to(clamp(*place, inside(tank)));
    } else {
        wander_in(tank);
    }
}

void aquarium_cfish::on_animation_end() {
    if (is_chewing()) {
        drift_on();
    } else if (animation() == "fall") {
        play("idle");
    }
}

}  // namespace tt
