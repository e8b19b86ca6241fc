/*
 * Runs the flow shared by the seed levels: deal the tasks, build the scene, set out three
 * characters, and repeat until no task is left. A level supplies the table, scene and cast through
 * virtual methods and starts `next_task_timer` when a task is solved. `untapped` and the seed
 * count are reset for each task, while the jar lasts throughout.
 */
#include "levels/counting/seeds/seed_level.h"

#include <algorithm>
#include <cmath>

namespace tt {
namespace {

constexpr int lowest_number = 2;
constexpr int highest_number = 10;
constexpr double layer_height = 10;
constexpr double share_play = 0.15;  // of a seed's share of its layer, either way

}  // namespace

std::array<int, 2> two_wrong_numbers(Random& random, std::initializer_list<int> right) {
    std::vector<int> others;
    for (int n = lowest_number; n <= highest_number; ++n) {
        // Each number enters once, so the two results differ. `right` must leave at least two of
        // the nine.
        if (std::ranges::find(right, n) == right.end()) others.push_back(n);
    }
    random.shuffle(others);
    return {others[0], others[1]};
}

void SumNumber::show(int value) {
    value_ = value;
    set_sprite(slot(pictures_ + std::to_string(value)));
    if (has_animation("idle")) play("idle");
    scale = uniform(size_);
}

void SeedLevel::start() {
    // Must come first, since a scene may already read `task()`.
    deal_tasks(table(), first_task());
    jar_ = build_scene();
    set_out_task(touchable_during_intro());
    begin();
}

SeedLevel::Cast SeedLevel::cast() const {
    return {{Role::left, task().count_left}, {Role::right, task().count_right}, {Role::wrong, task().wrong}};
}

void SeedLevel::set_out_task(bool touchable) {
    report({"task_" + std::to_string(task_number()), "show_number"});
    // Shuffles a copy; the setup keeps its order.
    std::array<Vec2, 3> spots = setup_.spots;
    random().shuffle(spots);
    untapped.clear();
    seeds_poured_ = 0;
    const Cast roles = cast();
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const auto [role, value] = roles[i];
        // `at` throws beyond three spots, so a cast may hold three at most.
        const auto number = create(*setup_.character_name, spots.at(i), {}, *this, role, value);
        number->touch_enabled = touchable;
        number->place_in_sum = place_in_sum(role);
        if (role != Role::wrong) untapped.push_back(number);
    }
    show_task();
}

void SeedLevel::go_to_next_task() {
    destroy_all<WalkingNumber>();
    // Still sees the old task, and runs after the last one too.
    clear_task();
    if (!next_task()) {
        finish();
        return;
    }
    set_out_task();
}

void SeedLevel::forget_tapped(const WalkingNumber& number) {
    // Compares addresses, not values: in 2 + 2 both numbers show 2, and only the tapped one may
    // go.
    std::erase_if(untapped, [&](const Ref<WalkingNumber>& one) { return one.get() == &number; });
}

bool SeedLevel::any_busy() const {
    return std::ranges::any_of(characters(), [](const Ref<WalkingNumber>& one) { return one->is_busy(); });
}

double SeedLevel::frontmost_character_depth() const {
    // Lower depth is nearer. At least one character must exist.
    return std::ranges::min(characters(), {}, [](const Ref<WalkingNumber>& one) { return one->depth; })->depth;
}

void SeedLevel::set_touch(bool enabled) const {
    each<WalkingNumber>([enabled](WalkingNumber& number) { number.touch_enabled = enabled; });
}

// Each seed lands near the middle of its own share of the layer, so that a layer reads as a row to count: a little
// play keeps the row from looking ruled, too little to let two neighbours touch.
void SeedLevel::drop_seed(Vec2 from) {
    const SeedLayers& layers = setup_.seeds;
    const double share = static_cast<double>(layers.spread_right - layers.spread_left) / seeds_in_task();
    // Ten seeds over -58 to 58 get 11.6 each, so the first centres on -52.2 and strays by 1 at
    // most. Surplus seeds stay in the last share.
    const double middle = layers.spread_left + share * (std::min(seeds_poured_++, seeds_in_task() - 1) + 0.5);
    const int play = static_cast<int>(share * share_play);
    const int offset = static_cast<int>(std::lround(middle)) + random().between(-play, play);
    // Later tasks land higher: from base 490, task 1 at 480 and task 2 at 470.
    const Vec2 target{layers.middle_x + offset, layers.base_y - layer_height * task_number()};
    create(*setup_.seed_name, from, jar_->depth - 1, target)->alpha = jar_->alpha;
}

}  // namespace tt
