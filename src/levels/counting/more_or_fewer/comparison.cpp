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

Comparison::Comparison(Garden garden)
    : LevelController({.name = garden.level_name, .ambient = "co2_fon"}), garden_(std::move(garden)) {}

void Comparison::on_idle() {
    idle_hint_timer.start(!last_round && due_ == fuller_ ? early_hint_repeat : hint_repeat);
    if (!dragging()) {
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

void Comparison::grow(const Crops& crops) {
    for (const int side : {0, 1}) {
        auto slots = garden_.plants[side].fruit_slots;
        random().shuffle(slots);
        for (int i = 0; i < crops[side].count; ++i) grow_fruit(sides_[side].plant, slots[i], crops[side].picture);
        sides_[side].number->show(crops[side].count);
        game().log.trace(fmt::format("n{} = {}", side + 1, crops[side].count));
    }
    due_ = fuller_ = sides_[crops[0].count > crops[1].count ? 0 : 1].plant;
    basket_->tip_out();
    report({in_round(garden_.show_word)});
}

void Comparison::grow_fruit(const Ref<Plant>& plant, Vec2 at, const std::string& kind) {
    const auto fruit = make_fruit(at, slot(kind));
    fruit->plant = plant;
    fruit->touch_enabled = last_round;
    fruit->when_tapped = then([this, plant] {
        if (plant->touch_enabled || !garden_.fruit_is_shut_with_its_plant) judge_tap(plant);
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
    report({word_for(right ? plant : other_than(plant)), right ? "right_tap" : "fail_tap"});
    if (right) pick(plant);
    if (right || (garden_.right_plant_always_delays_hint && plant == sides_[1].plant && due_ != fuller_)) {
        stop_hints();
        idle_hint_timer.start(garden_.hint_after_tap);
    }
}

void Comparison::pick(const Ref<Plant>& plant) {
    each<Fruit>([&](Fruit& fruit) {
        if (fruit.plant != plant) return;
        play_sound("co2_tear");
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
        if (!last_round || was_last || !garden_.last_word_waits_for_all_fruit) close_round();
    }
    if (was_last && last_round) end_timer_.start(pause_after_round);
}

void Comparison::close_round() {
    if (!last_round) {
        praise();
        second_round_timer_.start(pause_after_round);
    } else {
        play_voice(voice(Line::all_picked));
    }
}

void Comparison::start_second_round() {
    last_round = true;
    grow(garden_.second_crops(dragging(), random()));
    const std::string request = dragging() ? drag_request : voice(Line::which_has_more);
    if (garden_.second_round_waits_for_voice) {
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
