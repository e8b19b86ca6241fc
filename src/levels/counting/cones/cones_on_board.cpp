#include <numeric>

#include "core/scenery/animations.h"
#include "core/text/text.h"
#include "levels/common/drag_piece.h"
#include "levels/common/level_controller.h"
#include "levels/counting/common/pop_in.h"
#include "levels/counting/cones/cones.h"

// A board of twenty numbered places. Ten cones at a time lie below it, and the child drags each to its number.
namespace tt {
namespace {

constexpr int batch_size = 10;
constexpr int all_cones = 2 * batch_size;
constexpr double first_x = 70;
constexpr double gap = 100;
constexpr double upper_row_y = 170;  // 1 to 10
constexpr double lower_row_y = 300;  // 11 to 20
constexpr double ground_y = 430;
constexpr double backdrop_depth = 10;
constexpr double backdrop_scale = 0.5;
constexpr double resting_depth = -1;
constexpr double held_depth = -2;

constexpr double cone_scale = 0.9;
constexpr double reach = 100;  // from its place, for a drop to count
constexpr double flight_speed = 15;
constexpr double corner_margin = 5;
constexpr Vec2 shadow_offset{0, 55};
constexpr double shadow_scale = 0.5;
constexpr double label_scale = 0.45;
constexpr Vec2 hint_offset{0, 20};

constexpr double place_scale = 0.9;
constexpr double place_number_scale = 0.7;
constexpr double number_drop = 4;  // the digits sit a little low, in the fat of the cone
constexpr Colour place_number_colour{218, 187, 109};

constexpr double first_hint = seconds(5);
constexpr double hint_before_first_cone = seconds(6);
constexpr double later_hint = seconds(8);
constexpr int pause_after_voice = 5;

const TypeName<Backdrop> backdrop_name{"mg_14_background"};

Vec2 place_of(int number) {
    return number <= batch_size ? Vec2{first_x + gap * (number - 1), upper_row_y}
                                : Vec2{first_x + gap * (number - batch_size - 1), lower_row_y};
}

// The digits are turned with the cone, and nudged so that one and two digits both look centred.
struct NumberLettering {
    double scale;
    double nudge;
};
NumberLettering lettering_for(int number) {
    if (number < 10) return {0.8, 1};
    if (number < 20) return {0.7, -1};
    return {0.7, 3};
}

class BoardCone : public DragPiece {
    OBJECT_TYPE(BoardCone, DragPiece, "mg_14_cone");

    struct Hooks {
        Callback on_pick;
        Callback on_landed;
        Callback on_returned;
    };

    BoardCone(int number, Hooks hooks)
        : DragPiece({.speed = flight_speed,
                     .held_depth = held_depth,
                     .corner_margin = corner_margin,
                     .one_at_a_time = false}),
          number_(number),
          hooks_(std::move(hooks)) {}

    void on_create() override {
        set_sprite(slot("spr_cone"));
        scale = uniform(cone_scale);
    }
    void on_update() override {
        pop_.update(scale);
        Base::on_update();
    }
    void on_draw(Canvas& canvas) override {
        const bool resting = stage() == Stage::resting && !on_path();
        if (resting) canvas.draw(slot("spr_shadow"), position + shadow_offset, {.scale = uniform(shadow_scale)});
        Base::on_draw(canvas);
        canvas.draw(slot("spr_circle"), position, {.scale = uniform(label_scale), .angle = angle});
        const auto [size, nudge] = lettering_for(number_);
        draw_text(game(), canvas, position + rotated(Vec2{nudge, number_drop}, angle), std::to_string(number_),
                  {.colour = text_brown, .scale = size, .angle = angle});
    }

    int number() const { return number_; }
    bool waits_on_ground() const { return stage() == Stage::resting && !on_path() && equal(position.y, ground_y); }

private:
    // Nothing is taken while one flies to its place.
    bool may_pick_up() const override {
        bool landing = false;
        game().each<BoardCone>([&](const BoardCone& cone) { landing |= cone.stage() == Stage::landing; });
        return !landing && Base::may_pick_up();
    }
    std::optional<Vec2> landing_place() const override {
        const Vec2 place = place_of(number_);
        if (distance(position, place) < reach) return place;
        return {};
    }
    void on_picked_up() override {
        play_sound(Sound::grab);
        play_voice(count_voice(number_));
        hooks_.on_pick();
    }
    void on_dropped(bool hit) override { hit ? play_game_drop_success() : play_game_drop_failure(); }
    void on_landed() override {
        touch_enabled = false;
        hooks_.on_landed();
    }
    void on_returned() override { hooks_.on_returned(); }

    int number_;
    Hooks hooks_;
    PopIn pop_{cone_scale};
};

class ConesOnBoard : public LevelController {
    OBJECT_TYPE(ConesOnBoard, LevelController, "mg_14_control");

    ConesOnBoard() : LevelController({.name = "level_14_cone", .ambient = Streamed::squirrels_home}) {}

    void on_idle() override {
        Ref<BoardCone> lowest;
        each<BoardCone>([&](BoardCone& cone) {
            if (cone.waits_on_ground() && (!lowest || cone.number() < lowest->number())) lowest = &cone;
        });
        if (lowest) show_drag_hand({lowest->position + hint_offset, place_of(lowest->number())});
        idle_hint_timer.start(count_ == 0 ? hint_before_first_cone : later_hint);
    }

    void on_draw(Canvas& canvas) override {
        for (int number = 1; number <= all_cones; ++number) {
            const Vec2 place = place_of(number);
            canvas.draw(slot("spr_cone_shadow"), place, {.scale = uniform(place_scale)});
            draw_text(game(), canvas, place + Vec2{0, number_drop}, std::to_string(number),
                      {.colour = place_number_colour, .scale = place_number_scale});
        }
    }

private:
    void start() override {
        play_voice("cg_5_5_1");
        create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background"))->scale = uniform(backdrop_scale);
        shuffled_ = remote().shuffle_cones;
        report({"is_mixed", std::to_string(shuffled_ ? 1 : 0)});
        lay_out_batch();
    }

    void lay_out_batch() {
        if (count_ != 0 && count_ != batch_size) return;
        std::vector<int> numbers(batch_size);
        std::iota(numbers.begin(), numbers.end(), count_ + 1);
        if (shuffled_) random().shuffle(numbers);
        for (int i = 0; i < batch_size; ++i) {
            create<BoardCone>({first_x + gap * i, ground_y}, resting_depth, numbers[i],
                              BoardCone::Hooks{.on_pick = then([this] { stop_hints(); }),
                                               .on_landed = then(&ConesOnBoard::cone_placed),
                                               .on_returned = then([this] { idle_hint_timer.start(later_hint); })});
        }
        idle_hint_timer.start(first_hint);
    }

    void cone_placed() {
        ++count_;
        if (count_ == batch_size) {
            stop_voice();
            play_voice("cg_5_2", then(&ConesOnBoard::lay_out_batch), {.pause = pause_after_voice});
        } else if (count_ == all_cones) {
            play_voice("cg_5_3", then(&ConesOnBoard::finish), {.pause = pause_after_voice});
        }
        idle_hint_timer.start(later_hint);
        if (count_ == 1 || count_ % 5 == 0) report({"match_" + std::to_string(count_)});
    }

    int count_ = 0;
    bool shuffled_ = false;
};

}  // namespace

RoomScript cones_on_board_room() { return controlled_by<ConesOnBoard>(); }

}  // namespace tt
