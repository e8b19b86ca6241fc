/*
 * Plays two rounds of comparing two crops, by tapping or by dragging. `grow` puts up the fruit and
 * decides which side comes first. A right tap passes through `judge_tap` to `pick`, which sends
 * the fruit off, and each landing reaches `collect`, which decides when the round closes. `due_`
 * is the side a tap must match, and `last_round_` switches reports, touch and endings to the
 * second round. Sizes gardens chain their steps on voices and praise, while the others move
 * between rounds and out of the level by timers.
 */
#include "levels/counting/common/comparison.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/settings.h"
#include "shell/level_end/ceremony.h"

namespace tt {
namespace {

constexpr double first_hint = seconds(5);
constexpr double later_hint = seconds(7);
constexpr double early_hint_repeat = seconds(6);
constexpr double hint_repeat = seconds(8);
constexpr double pause_after_round = seconds(3);

// The squirrel lets the scene settle before she points.
constexpr double pause_before_pointing = seconds(1);
constexpr int pause_after_line = 5;
constexpr int pause_after_first_praise = 9;
constexpr int pause_after_first_dragged_praise = 30;

constexpr const char* drag_request = "new_fruits_1";

constexpr Vec2 ceremony_place{512, 340};
constexpr double pause_under_leaves = 35;

}  // namespace

// The base is built first, so it reads the level's name before `garden` is moved from.
Comparison::Comparison(GardenSetup garden)
    : LevelController({.name = garden.level_name, .ambient = Sound::forest}), garden_(std::move(garden)) {}

void Comparison::on_idle() {
    // The shorter wait holds in the first round until a right tap moves `due_` on.
    idle_hint_timer.start(!last_round_ && due_ == first_ ? early_hint_repeat : hint_repeat);
    if (!dragging()) {
        // After a right tap nothing may be due for a while, and then no hand is shown.
        if (due_) show_tap_hand(garden_.plants[*due_].hint_place);
    } else if (exists<Fruit>()) {
        show_drag_hand({random().pick(all<Fruit>())->position, basket_mouth});
    } else {
        logging(game(), LogLevel::warning, fmt::format("{} error occured with help.", type().name()));
    }
}

void Comparison::start() {
    build_garden();
    if (garden_.has_grass) create<TreeGrass>({}, on_plant_depth);
    if (garden_.leaves_drift) create<DriftingLeaves>({}, on_plant_depth);
    leaves_ = create<TornLeaves>({}, {}, garden_.leaves_per_burst, garden_.leaf_size);
    // Kept because the second round's crops are chosen with the first ones at hand.
    grow(first_crops_ = garden_.first_crops(dragging(), random()));
    // A dragged garden makes one request, a sizes garden has the hand point at each side, and the
    // rest hear three lines in a row. Each way ends in `open_round`, before which no fruit takes
    // touches.
    if (dragging()) {
        play_voice(drag_request, then(&Comparison::open_round));
    } else if (sizes()) {
        intro_timer_.start(pause_before_pointing);
    } else {
        play_voices({garden_.lines.one_side, garden_.lines.other_side, garden_.lines.which_first},
                    then(&Comparison::open_round));
    }
}

void Comparison::introduce() { point_at(first_, garden_.lines.one_side, &Comparison::introduce_second); }

// At the fruit itself, as she speaks of its size. A hand that came without her words would only puzzle.
void Comparison::point_at(int side, const std::string& line, void (Comparison::*next)()) {
    const auto fruit = std::ranges::find_if(sides_[side].fruit, [](const Ref<Fruit>& fruit) { return bool(fruit); });
    if (game().state<Settings>().sound && fruit != sides_[side].fruit.end()) show_tap_hand((*fruit)->position);
    play_voice(line, then(next), {.pause = pause_after_line});
}

void Comparison::ask_for_first() {
    play_voice(garden_.lines.which_first, then(&Comparison::open_round), {.pause = pause_after_line});
}

// The right side is made first, so that a find by type meets its pieces first.
void Comparison::build_garden() {
    create(garden_.names.backdrop, screen_centre, backdrop_depth, slot(garden_.backdrop))->scale =
        garden_.backdrop_scale;
    sides_[1] = build_side(1, garden_.names.right_plant);
    sides_[0] = build_side(0, garden_.names.left_plant);
    basket_ = create(garden_.names.basket, garden_.basket_place, {});
}

Comparison::Side Comparison::build_side(int index, const TypeName<Plant>& name) {
    const PlantLayout& layout = garden_.plants[index];
    Side side;
    // A side without a picture keeps an empty `plant`, which the code below must check for.
    if (!layout.picture.empty()) {
        side.plant = create(name, layout.position, plant_depth, slot(layout.picture), layout.sway);
        side.plant->scale = layout.scale;
        side.plant->when_tapped = then([this, index] { judge_tap(index); });
    }
    if (garden_.shows_counts) {
        side.number = create(garden_.names.number, layout.number_position, on_plant_depth, 0, garden_.number_scale);
    }
    return side;
}

void Comparison::grow(const Crops& crops) {
    for (const int side : {0, 1}) {
        std::vector<Vec2> slots(garden_.plants[side].fruit_slots.begin(), garden_.plants[side].fruit_slots.end());
        random().shuffle(slots);
        sides_[side].fruit.clear();
        // Taking shuffled slots in turn gives each fruit a slot of its own. A crop must not
        // outnumber its side's slots, or `at` throws.
        for (int i = 0; i < crops[side].count; ++i) grow_fruit(side, slots.at(i), crops[side]);
        if (sides_[side].number) sides_[side].number->show(crops[side].count);
        game().log.trace(fmt::format("n{} = {}", side + 1, crops[side].count));
    }
    // Count weighs before scale: 5 beats 3 whatever their sizes, while one fruit at 0.6 beats one
    // at 0.4. If both are equal, the right side comes first.
    const auto amount = [](const Crop& crop) { return std::pair(crop.count, crop.scale); };
    first_ = amount(crops[0]) > amount(crops[1]) ? 0 : 1;
    due_ = first_;
    basket_->tip_out();
    report({in_round(garden_.show_word)});
}

// A fruit that stands by itself answers for itself, but not once it is on its way.
void Comparison::grow_fruit(int side, Vec2 at, const Crop& crop) {
    const auto fruit = create(garden_.names.fruit, at, on_plant_depth, this, slot(crop.picture), crop.scale);
    fruit->plant = sides_[side].plant;
    // First-round fruit waits for `open_round`. In the second round it can be touched as soon as
    // it grows, except in a sizes garden that does not open at once.
    fruit->touch_enabled = last_round_ && (!sizes() || garden_.second_question == SecondQuestion::open_at_once);
    fruit->when_tapped = then([this, side, fruit] {
        const Ref<Plant>& plant = sides_[side].plant;
        // Fruit on a plant passes its tap on while the plant itself takes taps, or at any time if
        // the garden says so.
        const bool answers =
            plant ? plant->touch_enabled || garden_.fruit_taps == FruitTaps::always_answer_for_their_plant
                  : !fruit->on_path();
        if (answers) judge_tap(side);
    });
    fruit->when_landed = then([this, side, fruit] { collect(side, *fruit); });
    sides_[side].fruit.push_back(fruit);
}

bool Comparison::is_bare(int side) const {
    return std::ranges::none_of(sides_[side].fruit, [](const Ref<Fruit>& fruit) { return bool(fruit); });
}

void Comparison::open_round() {
    each<Fruit>([](Fruit& fruit) { fruit.touch_enabled = true; });
    // When fruit is dragged the plants stay closed, so that a tap on one is not judged.
    let_plants_be_tapped(!dragging());
    idle_hint_timer.start(sizes() && (dragging() || last_round_) ? later_hint : first_hint);
}

void Comparison::let_plants_be_tapped(bool allowed) {
    for (const Side& side : sides_) {
        if (side.plant) side.plant->touch_enabled = allowed;
    }
}

// A wrong tap is reported under the other side's word.
void Comparison::judge_tap(int side) {
    // An empty `due_` equals neither side, so a tap while nothing is due counts as wrong.
    const bool right = side == due_;
    play_sound(right ? Streamed::right_answer : Streamed::wrong_answer);
    report({word_for(right ? side : other_than(side)), right ? "right_tap" : "fail_tap"});
    if (right) pick(side);
    // Lets a wrong tap restart the hints too, but only in gardens that ask for it, on the right
    // side, and once the first side has been picked.
    const bool on_right_after_first = side == 1 && due_ != first_;
    if (right || (garden_.hint_restarts == HintAfterTap::also_on_the_right_plant && on_right_after_first)) {
        stop_hints();
        // In a sizes garden the next hint is timed from the landing of the first side's fruit
        // instead.
        if (!sizes()) idle_hint_timer.start(garden_.hint_after_tap);
    }
}

void Comparison::pick(int side) {
    for (const Ref<Fruit>& fruit : sides_[side].fruit) {
        if (!fruit) continue;
        play_sound(Sound::fruit_picked);
        leaves_->burst(fruit->position);
        fruit->fly_to_basket();
    }
    if (side == first_) {
        due_.reset();
        // The other side can then be tapped while this fruit is still in the air. Otherwise a
        // sizes garden waits for `first_side_landed` to make it due.
        if (garden_.second_side == SecondSide::due_when_first_picked) due_ = other_than(side);
        if (!sizes()) play_voice(garden_.lines.now_the_other);
    } else {
        due_.reset();
        // Both sides are picked now, so the plants rest until another round opens them.
        let_plants_be_tapped(false);
    }
}

void Comparison::collect(int side, const Fruit& fruit) {
    basket_->collect(fruit.sprite());
    const bool was_last = !exists<Fruit>();
    if (dragging()) {
        if (garden_.reports_drags) {
            // With three fruits collected the item reads drag+<item3>.
            const std::string item = "drag+<item" + std::to_string(basket_->collected()) + ">";
            metrics().send_event("count", {garden_.level_name, word_for(side), item, fruit.drag_attempt});
        }
        if (was_last) close_round();
    } else if (sizes()) {
        // Several fruits may fly from one side, and only the landing that leaves it bare moves the
        // level on.
        if (!is_bare(side)) return;
        if (side == first_) {
            first_side_landed();
        } else {
            idle_hint_timer.cancel();
            close_round();
        }
    } else if (side != first_ && !second_round_timer_.running()) {
        idle_hint_timer.cancel();
        if (!last_round_ || was_last || garden_.last_word == LastWord::after_first_fruit) close_round();
    }
    // This timer, not the closing voice, ends a level that is not about sizes.
    if (was_last && last_round_ && !sizes()) end_timer_.start(pause_after_round);
}

void Comparison::first_side_landed() {
    due_ = other_than(first_);
    play_voice(garden_.lines.now_the_other);
    idle_hint_timer.start(garden_.hint_after_tap);
}

void Comparison::close_round() {
    if (sizes()) {
        if (!last_round_) {
            praise(then(&Comparison::start_second_round),
                   dragging() ? pause_after_first_dragged_praise : pause_after_first_praise);
        } else if (dragging() && garden_.last_drag == LastDrag::praised) {
            praise(then(&Comparison::say_goodbye), pause_after_line);
        } else {
            play_voice(garden_.lines.all_picked, then(&Comparison::say_goodbye), {.pause = pause_after_line});
        }
    } else if (!last_round_) {
        praise();
        second_round_timer_.start(pause_after_round);
    } else {
        play_voice(garden_.lines.all_picked);
    }
}

void Comparison::start_second_round() {
    // Set before `grow`, which reads it for the word it reports and for whether new fruit takes
    // touches.
    last_round_ = true;
    grow(garden_.second_crops(dragging(), random(), first_crops_));
    const std::string request = dragging() ? drag_request : garden_.lines.which_first;
    if (garden_.second_question == SecondQuestion::open_when_spoken) {
        play_voice(request, then(&Comparison::open_round), {.pause = sizes() ? pause_after_line : 0});
    } else {
        play_voice(request);
        // The plants open while the question is still being spoken, without waiting for
        // `open_round`.
        let_plants_be_tapped(!dragging());
        idle_hint_timer.start(later_hint);
    }
}

void Comparison::say_goodbye() {
    if (garden_.farewell == Farewell::level_end_screen) return leave();
    idle_hint_timer.cancel();
    // This way out bypasses `leave`: the ceremony calls back once the scene is covered, and the
    // timer started there goes on to the next level.
    create<NutCeremony>(
        ceremony_place, {},
        CeremonyHost{.control = this, .when_covered = then([this] { next_level_timer_.start(pause_under_leaves); })});
}

void Comparison::leave() {
    if (!garden_.closing_trace.empty()) game().log.trace(garden_.closing_trace);
    finish();
}

}  // namespace tt
