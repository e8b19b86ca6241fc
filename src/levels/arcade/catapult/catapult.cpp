/*
 * Runs each round as a loop of callbacks. next_number draws a number and readies the two actors,
 * the end of the jump leads to show_fruits, and each fruit released over the mouth calls
 * count_fruit. The last fruit leads through its spoken count and the praise back to next_number,
 * until the visit's rounds are used up. The idle hint is stopped while a fruit is picked up and
 * armed again when one returns or is counted.
 */
#include "levels/arcade/catapult/catapult.h"

#include <fmt/core.h>

#include <algorithm>
#include <exception>

#include "core/overlays/fades.h"
#include "core/scenery/animations.h"
#include "levels/arcade/catapult/cast.h"
#include "levels/arcade/catapult/fruit.h"
#include "levels/common/level_controller.h"

// A number jumps on a catapult and flings as many fruits into the sky as it says. The child feeds them to the
// squirrel, who counts each one. A visit plays five numbers of 1 to 5, the next three of 6 to 10.
namespace tt {
namespace {

constexpr Vec2 number_place = screen_centre;
constexpr Vec2 squirrel_place{500, 245};
constexpr Vec2 background_place{512, 280};
constexpr double background_depth = 10;
constexpr double background_height = 1.05;
constexpr double fruit_depth = 0;
constexpr double slow_fade = 0.05;
constexpr double hint_delay = seconds(7);
constexpr int pause_after_last_count = 15;
constexpr int pause_after_praise = 30;

// Numbers are drawn without being put back, so plays must not exceed the size of the range. The
// small visit uses all five of its numbers, the large one three of five.
struct Visit {
    int first;
    int last;
    int plays;  // of these numbers, all different
};
constexpr Visit small_numbers{1, 5, 5};
constexpr Visit large_numbers{6, 10, 3};
constexpr int largest_number = 10;

// Where the fruits hang: the lower row, then the upper.
constexpr Vec2 fruit_spots[largest_number] = {{515.69, 170.31}, {629.27, 165.25}, {403.2, 172.05}, {741.49, 166.68},
                                              {852.97, 166.95}, {343.25, 68.62},  {460.8, 66.56},  {566.93, 65.24},
                                              {686.41, 66.19},  {799.92, 63.99}};
// Indexed by the number in play less one, so all fruits of a round look alike: number 9 reads
// index 8 and gets kind 4.
constexpr int fruit_kinds[largest_number] = {5, 2, 3, 4, 5, 2, 7, 8, 4, 7};

class Catapult : public LevelController {
    OBJECT_TYPE(Catapult, LevelController, "catapult_control");

    Catapult() : LevelController({.name = "level_8_v0_10_5_catapult", .ambient = Streamed::quiet_room}) {}

    // With no fruit at rest, as before the throw, no hand is shown, but the timer is armed again
    // so that the hint can come later.
    void on_idle() override {
        if (const auto fruit = leftmost_fruit()) show_drag_hand({*fruit, CatapultFruit::mouth});
        arm_hint();
    }

    void on_draw(Canvas& canvas) override {
        if (!game().developer_aids()) return;
        canvas.outline_rect(CatapultFruit::mouth_area, {Colour::hex(0xff0000)});
        canvas.fill_circle(CatapultFruit::mouth, 10, {Colour::hex(0xff0000)});
    }

private:
    void start() override {
        play_voice("mg_katapulta_start");
        auto back = create<Backdrop>(background_place, background_depth, slot("spr_back"));
        back->scale.y = background_height;
        const int type = settings().next_catapult_game_type();
        log_debug(game(), fmt::format("cata game_type : {}", type));
        // Type 0 gives the small numbers, and every other value the large ones.
        const Visit visit = type == 0 ? small_numbers : large_numbers;
        task_count_ = visit.plays;
        for (int n = visit.first; n <= visit.last; ++n) numbers_.push_back(n);
        squirrel_ = create<CatapultSquirrel>(squirrel_place);
        number_ = create<CatapultNumber>(number_place, {}, then(&Catapult::show_fruits));
        // This comes last because it uses the squirrel, the number and the filled list.
        next_number();
    }

    void next_number() {
        // The count goes up before the test, so task_ starts at 1 for the first round, and with
        // five plays the sixth call finishes the visit.
        if (++task_ > task_count_) return finish();
        if (task_ > 1) snapshot_fade(game(), slow_fade);
        destroy_all<CatapultFruit>();
        const auto pick = numbers_.begin() + random().between(0, static_cast<int>(numbers_.size()) - 1);
        // The value is copied out first, since erasing makes the iterator invalid.
        number_in_play_ = *pick;
        numbers_.erase(pick);
        report({"catapult", count_word(), "start"});
        eaten_ = 0;
        number_->get_ready(number_in_play_);
        squirrel_->watch();
        arm_hint();
    }

    void show_fruits() {
        if (task_ == 1) play_voice("mg_katapulta_action");
        const auto image = slot(fmt::format("spr_katapulta_{}", fruit_kinds[number_in_play_ - 1]));
        // Spots are filled from the start of the table: seven fruits take the five of the lower
        // row and two of the upper.
        for (int i = 0; i < number_in_play_; ++i) {
            create<CatapultFruit>(fruit_spots[i], fruit_depth, image,
                                  CatapultFruit::Hooks{.on_pick = then(&Actor::stop_hints),
                                                       .on_eaten = then(&Catapult::count_fruit),
                                                       .on_return = then(&Catapult::arm_hint)});
        }
    }

    void count_fruit() {
        squirrel_->eat();
        // The clamp keeps the count between 1 and the number in play, so no higher number is ever
        // spoken.
        eaten_ = std::clamp(eaten_ + 1, 1, number_in_play_);
        // For number 3, the first two fruits are counted aloud and arm the hint again. The third
        // reports success and hands cheer to the voice, with no new hint.
        if (eaten_ < number_in_play_) {
            play_voice(count_voice(eaten_));
            return arm_hint();
        }
        report({"catapult", count_word(), "success"});
        play_voice(count_voice(eaten_), then(&Catapult::cheer), {.pause = pause_after_last_count});
    }

    void cheer() { praise(then(&Catapult::next_number), pause_after_praise); }

    // Fruits that are held, flying back or already placed are passed over, and an equal x keeps
    // the one found first. With three fruits at x 515.69, 629.27 and 403.2, the hand starts from
    // 403.2.
    std::optional<Vec2> leftmost_fruit() const {
        std::optional<Vec2> found;
        each<CatapultFruit>([&](const CatapultFruit& fruit) {
            if (fruit.stage() != DragPiece::Stage::resting || (found && found->x <= fruit.position.x)) return;
            found = fruit.position;
        });
        return found;
    }

    // The angle brackets are part of the text, so number 3 gives count_<3>.
    std::string count_word() const { return fmt::format("count_<{}>", number_in_play_); }
    void arm_hint() { idle_hint_timer.start(hint_delay); }

    int task_count_ = 0;  // numbers in this visit
    int task_ = 0;
    int number_in_play_ = 0;
    int eaten_ = 0;             // fruits of this number
    std::vector<int> numbers_;  // not yet played in this visit
    Ref<CatapultSquirrel> squirrel_;
    Ref<CatapultNumber> number_;
};

}  // namespace

RoomScript catapult_room() { return controlled_by<Catapult>(); }

}  // namespace tt
