#include "levels/counting/more_or_fewer/more_or_fewer.h"

#include "core/scenery/animations.h"
#include "levels/common/level_controller.h"
#include "levels/counting/common/harvest.h"
#include "levels/counting/common/number_figure.h"
#include "levels/counting/more_or_fewer/garden.h"

// Two plants bear fruit. The child taps the one with more and then the one with fewer, and their fruit flies into the
// basket; or, with `mg_drag_fruits`, drags each fruit there. There are two rounds.
namespace tt {
namespace {

constexpr double backdrop_depth = 10;
constexpr double plant_depth = 2;
constexpr double number_depth = 1;
constexpr Vec2 basket_place{530, 200};
constexpr double fruit_scale = 0.35;
constexpr Vec2 hand_on_plant{0, 20};

constexpr double first_hint = seconds(5);
constexpr double second_round_hint = seconds(7);
constexpr double early_hint_repeat = seconds(6);
constexpr double hint_repeat = seconds(8);
constexpr double pause_after_round = seconds(3);

// The last digit of a garden's voices.
enum class Line { one_plant = 2, other_plant, which_has_more, now_the_fewer, all_picked };
constexpr const char* drag_request = "new_fruits_1";

class MoreOrFewer : public LevelController {
    OBJECT_TYPE(MoreOrFewer, LevelController);

    explicit MoreOrFewer(Garden garden)
        : LevelController({.name = garden.level_name, .ambient = "co2_fon"}), garden_(std::move(garden)) {}

    void on_idle() override {
        idle_hint_timer.start(round_ == 1 && due_ == fuller_ ? early_hint_repeat : hint_repeat);
        if (!dragging()) {
            if (due_) show_click_hand(due_->position + hand_on_plant);
        } else if (exists<Fruit>()) {
            show_drag_hand({random().pick(all<Fruit>())->position, basket_mouth});
        }
    }

private:
    struct Side {
        Ref<Plant> plant;
        Ref<NumberFigure> number;
    };

    void start() override {
        build_garden();
        grow(garden_.first_crops(dragging()));
        if (dragging()) {
            sndPlay(drag_request, then(&MoreOrFewer::open_round));
        } else {
            sndPlay_m({voice(Line::one_plant), voice(Line::other_plant), voice(Line::which_has_more)},
                      then(&MoreOrFewer::open_round));
        }
    }

    void build_garden() {
        create<g_background>(screen_centre, backdrop_depth, slot(garden_.backdrop))->scale =
            uniform(garden_.backdrop_scale);
        sides_ = {build_side(garden_.plants[0]), build_side(garden_.plants[1])};
        if (garden_.has_grass) create<TreeGrass>({}, number_depth);
        basket_ = create<FruitBasket>(basket_place);
        leaves_ = create<TornLeaves>({}, {}, garden_.leaves_per_burst, garden_.leaf_size);
    }

    Side build_side(const PlantLayout& layout) {
        const auto plant = create<Plant>(layout.position, plant_depth, slot(layout.picture), layout.sway);
        plant->scale = layout.scale;
        plant->when_tapped = then([this, plant] { judge_tap(plant); });
        return {plant, create<NumberFigure>(layout.number_position, number_depth, 0, garden_.number_scale)};
    }

    void grow(const Crops& crops) {
        for (const int side : {0, 1}) {
            auto slots = garden_.plants[side].fruit_slots;
            random().shuffle(slots);
            for (int i = 0; i < crops[side].count; ++i) grow_fruit(sides_[side].plant, slots[i], crops[side].picture);
            sides_[side].number->show(crops[side].count);
        }
        due_ = fuller_ = sides_[crops[0].count > crops[1].count ? 0 : 1].plant;
        basket_->tip_out();
        report({in_round(garden_.show_word)});
    }

    void grow_fruit(const Ref<Plant>& plant, Vec2 at, const std::string& kind) {
        const auto fruit = create<Fruit>(at, {}, this, slot(kind), fruit_scale);
        fruit->plant = plant;
        fruit->mt_enable = round_ == 2;
        fruit->when_tapped = then([this, plant] {
            if (plant->mt_enable || !garden_.fruit_is_shut_with_its_plant) judge_tap(plant);
        });
        fruit->when_landed = then([this, fruit] { collect(*fruit); });
    }

    void open_round() {
        each<Fruit>([](Fruit& fruit) { fruit.mt_enable = true; });
        let_plants_be_tapped(!dragging());
        idle_hint_timer.start(first_hint);
    }

    void let_plants_be_tapped(bool allowed) {
        for (const Side& side : sides_) side.plant->mt_enable = allowed;
    }

    // A wrong tap is reported under the other plant's word.
    void judge_tap(const Ref<Plant>& plant) {
        const bool right = plant == due_;
        snd(right ? "btn_succes" : "btn_fail");
        report({word_for(right ? plant : other_than(plant)), right ? "right_tap" : "fail_tap"});
        if (right) pick(plant);
        if (right || (garden_.right_plant_always_delays_hint && plant == sides_[1].plant && due_ != fuller_)) {
            stop_hand();
            idle_hint_timer.start(garden_.hint_after_tap);
        }
    }

    void pick(const Ref<Plant>& plant) {
        each<Fruit>([&](Fruit& fruit) {
            if (fruit.plant != plant) return;
            snd("co2_tear");
            leaves_->burst(fruit.position);
            fruit.fly_to_basket();
        });
        if (plant == fuller_) {
            due_ = other_than(plant);
            sndPlay(voice(Line::now_the_fewer));
        } else {
            due_ = {};
            let_plants_be_tapped(false);
        }
    }

    void collect(const Fruit& fruit) {
        basket_->collect(fruit.sprite());
        const bool was_last = !exists<Fruit>();
        if (dragging()) {
            const std::string item = "drag+<item" + std::to_string(basket_->collected()) + ">";
            metrics().send_event("count", {garden_.level_name, word_for(fruit.plant), item, fruit.drag_attempt});
            if (was_last) close_round();
        } else if (fruit.plant != fuller_ && !second_round_timer_.running()) {
            idle_hint_timer.cancel();
            if (round_ == 1 || was_last || !garden_.last_word_waits_for_all_fruit) close_round();
        }
        if (was_last && round_ == 2) end_timer_.start(pause_after_round);
    }

    void close_round() {
        if (round_ == 1) {
            randomInsp();
            second_round_timer_.start(pause_after_round);
        } else {
            sndPlay(voice(Line::all_picked));
        }
    }

    void start_second_round() {
        round_ = 2;
        grow(garden_.second_crops(dragging(), random()));
        const std::string request = dragging() ? drag_request : voice(Line::which_has_more);
        if (garden_.second_round_waits_for_voice) {
            sndPlay(request, then(&MoreOrFewer::open_round));
        } else {
            sndPlay(request);
            let_plants_be_tapped(!dragging());
            idle_hint_timer.start(second_round_hint);
        }
    }

    bool dragging() const { return remote().mg_drag_fruits; }
    Ref<Plant> other_than(const Ref<Plant>& plant) const { return sides_[plant == sides_[0].plant ? 1 : 0].plant; }
    std::string voice(Line line) const { return garden_.voices + std::to_string(static_cast<int>(line)); }
    std::string in_round(const std::string& word) const { return word + std::to_string(round_); }
    std::string word_for(const Ref<Plant>& plant) const {
        return in_round(plant == fuller_ ? garden_.more_word : garden_.fewer_word);
    }

    Garden garden_;
    std::array<Side, 2> sides_;  // left, right
    Ref<FruitBasket> basket_;
    Ref<TornLeaves> leaves_;
    int round_ = 1;
    Ref<Plant> fuller_;
    Ref<Plant> due_;  // the one to tap next, if any
    Timer second_round_timer_{this, &MoreOrFewer::start_second_round};
    Timer end_timer_{this, &MoreOrFewer::finish};
};

class mg_1_control : public MoreOrFewer {
    OBJECT_TYPE(mg_1_control, MoreOrFewer);

    mg_1_control() : MoreOrFewer(berry_bushes()) {}
};

class mg_2_control : public MoreOrFewer {
    OBJECT_TYPE(mg_2_control, MoreOrFewer);

    mg_2_control() : MoreOrFewer(nut_trees()) {}
};

class mg_3_control : public MoreOrFewer {
    OBJECT_TYPE(mg_3_control, MoreOrFewer);

    mg_3_control() : MoreOrFewer(fruit_trees()) {}
};

}  // namespace

RoomScript berry_bushes_room() { return controlled_by<mg_1_control>(); }
RoomScript nut_trees_room() { return controlled_by<mg_2_control>(); }
RoomScript fruit_trees_room() { return controlled_by<mg_3_control>(); }

}  // namespace tt
