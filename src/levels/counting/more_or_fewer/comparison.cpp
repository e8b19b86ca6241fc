/*
 * Plays two rounds of picking in a garden described by data. start() builds the plants and calls
 * grow(), which hangs the fruit and sets fuller_ and due_; open_round() then lets touches in. When
 * tapping, judge_tap() compares the plant with due_, pick() sends its fruit off and moves due_ on,
 * and collect() runs as each fruit lands. When dragging, due_ stays put and the landing fruit
 * alone drives the round. close_round() starts the second round by a timer, and leave() follows
 * the last fruit of that round.
 */
#include "levels/counting/more_or_fewer/comparison.h"

#include <fmt/core.h>

namespace tt {
namespace {

constexpr Vec2 hand_on_plant{0, 20};

constexpr double first_hint = seconds(5);
constexpr double second_round_hint = seconds(7);
constexpr double early_hint_repeat = seconds(6);
constexpr double hint_repeat = seconds(8);
constexpr double pause_after_round = seconds(3);

constexpr const char* drag_request = "new_fruits_1";

}  // namespace

// The base is initialised before garden_, so the level's name is read before the garden is moved
// from.
Comparison::Comparison(Garden garden)
    : LevelController({.name = garden.level_name, .ambient = Sound::forest}), garden_(std::move(garden)) {}

void Comparison::on_idle() {
    idle_hint_timer.start(!last_round_ && due_ == fuller_ ? early_hint_repeat : hint_repeat);
    if (!dragging()) {
        // due_ is empty once both plants are picked, and then no hand is shown.
        if (due_) show_tap_hand(due_->position + hand_on_plant);
    } else if (exists<Fruit>()) {
        show_drag_hand({random().pick(all<Fruit>())->position, basket_mouth});
    } else {
        logging(game(), LogLevel::warning, fmt::format("{} error occured with help.", type().name()));
    }
}

void Comparison::start() {
    build_garden();
    if (garden_.has_grass) create<TreeGrass>({}, on_plant_depth);
    leaves_ = create<TornLeaves>({}, {}, garden_.leaves_per_burst, garden_.leaf_size);
    grow(garden_.first_crops(dragging()));
    if (dragging()) {
        play_voice(drag_request, then(&Comparison::open_round));
    } else {
        play_voices({voice(Line::one_plant), voice(Line::other_plant), voice(Line::which_has_more)},
                    then(&Comparison::open_round));
    }
}

// The right side is made first, so that a find by type meets its pieces first.
void Comparison::build_garden() {
    create(garden_.names.backdrop, screen_centre, backdrop_depth, slot(garden_.backdrop))->scale =
        uniform(garden_.backdrop_scale);
    sides_[1] = build_side(garden_.names.right_plant, garden_.plants[1]);
    sides_[0] = build_side(garden_.names.left_plant, garden_.plants[0]);
    basket_ = create(garden_.names.basket, basket_place, {});
}

Comparison::Side Comparison::build_side(const TypeName<Plant>& name, const PlantLayout& layout) {
    const Ref<Plant> plant = create(name, layout.position, plant_depth, slot(layout.picture), layout.sway);
    plant->scale = layout.scale;
    plant->when_tapped = then([this, plant] { judge_tap(plant); });
    return {plant, create(garden_.names.number, layout.number_position, on_plant_depth, 0, garden_.number_scale)};
}

void Comparison::grow(const Crops& crops) {
    for (const int side : {0, 1}) {
        // A shuffled copy, so each fruit gets a place of its own. A count above the nine slots
        // would read past the end.
        auto slots = garden_.plants[side].fruit_slots;
        random().shuffle(slots);
        for (int i = 0; i < crops[side].count; ++i) grow_fruit(sides_[side].plant, slots[i], crops[side].picture);
        sides_[side].number->show(crops[side].count);
        game().log.trace(fmt::format("n{} = {}", side + 1, crops[side].count));
    }
    // With 3 and 5 the right plant is fuller and due first. Equal counts would also name the right
    // one, so crops must differ.
    due_ = fuller_ = sides_[crops[0].count > crops[1].count ? 0 : 1].plant;
    basket_->tip_out();
    report({in_round(garden_.show_word)});
}

void Comparison::grow_fruit(const Ref<Plant>& plant, Vec2 at, const std::string& kind) {
    const auto fruit = create(garden_.names.fruit, at, on_plant_depth, this, slot(kind), fruit_scale);
    fruit->plant = plant;
    // First-round fruit stays shut until open_round(); second-round fruit takes touches as soon as
    // it has grown.
    fruit->touch_enabled = last_round_;
    fruit->when_tapped = then([this, plant] {
        // Plants may not be listening yet, as while the second question is spoken; the setting
        // decides whether a tap on their fruit counts even then.
        if (plant->touch_enabled || garden_.fruit_taps == FruitTaps::always_answer_for_their_plant) judge_tap(plant);
    });
    fruit->when_landed = then([this, fruit] { collect(*fruit); });
}

void Comparison::open_round() {
    each<Fruit>([](Fruit& fruit) { fruit.touch_enabled = true; });
    let_plants_be_tapped(!dragging());
    idle_hint_timer.start(first_hint);
}

void Comparison::let_plants_be_tapped(bool allowed) {
    for (const Side& side : sides_) side.plant->touch_enabled = allowed;
}

// A wrong tap is reported under the other plant's word.
void Comparison::judge_tap(const Ref<Plant>& plant) {
    const bool right = plant == due_;
    play_sound(right ? "btn_succes" : "btn_fail");
    // While one plant is due, a wrong tap is on the other, so both results go under the due
    // plant's word: with the fuller one due, a wrong tap is a "fail_tap" of more_word.
    report({word_for(right ? plant : other_than(plant)), right ? "right_tap" : "fail_tap"});
    if (right) pick(plant);
    // For a wrong tap with a plant still due, this means that the right plant was the fuller one
    // and is already picked.
    const bool on_right_after_fuller = plant == sides_[1].plant && due_ != fuller_;
    if (right || (garden_.hint_restarts == HintAfterTap::also_on_the_right_plant && on_right_after_fuller)) {
        stop_hints();
        idle_hint_timer.start(garden_.hint_after_tap);
    }
}

void Comparison::pick(const Ref<Plant>& plant) {
    each<Fruit>([&](Fruit& fruit) {
        if (fruit.plant != plant) return;
        play_sound(Sound::fruit_picked);
        leaves_->burst(fruit.position);
        fruit.fly_to_basket();
    });
    if (plant == fuller_) {
        due_ = other_than(plant);
        play_voice(voice(Line::now_the_fewer));
    } else {
        due_ = {};
        let_plants_be_tapped(false);
    }
}

void Comparison::collect(const Fruit& fruit) {
    basket_->collect(fruit.sprite());
    const bool was_last = !exists<Fruit>();
    if (dragging()) {
        const std::string item = "drag+<item" + std::to_string(basket_->collected()) + ">";
        metrics().send_event("count", {garden_.level_name, word_for(fruit.plant), item, fruit.drag_attempt});
        if (was_last) close_round();
    } else if (fruit.plant != fuller_ && !second_round_timer_.running()) {
        idle_hint_timer.cancel();
        if (!last_round_ || was_last || garden_.last_word == LastWord::after_first_fruit) close_round();
    }
    // Tested for either plant, as fruit of the fuller one may land last.
    if (was_last && last_round_) end_timer_.start(pause_after_round);
}

void Comparison::close_round() {
    if (!last_round_) {
        praise();
        second_round_timer_.start(pause_after_round);
    } else {
        play_voice(voice(Line::all_picked));
    }
}

void Comparison::start_second_round() {
    // Set before grow(), which reads it for the fruit's touch and for the round number in the
    // report.
    last_round_ = true;
    grow(garden_.second_crops(dragging(), random()));
    const std::string request = dragging() ? drag_request : voice(Line::which_has_more);
    // Either the plants wait for the voice and the first hint comes 5 seconds after it, or they
    // listen at once and the hint comes after 7 seconds.
    if (garden_.second_question == SecondQuestion::open_when_spoken) {
        play_voice(request, then(&Comparison::open_round));
    } else {
        play_voice(request);
        let_plants_be_tapped(!dragging());
        idle_hint_timer.start(second_round_hint);
    }
}

void Comparison::leave() {
    game().log.trace(garden_.closing_trace);
    finish();
}

}  // namespace tt
