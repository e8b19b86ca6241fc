#include "levels/counting/scales/scales.h"

#include <array>
#include <limits>

#include "core/hints/hands.h"
#include "core/scenery/animations.h"
#include "levels/common/level_controller.h"
#include "levels/counting/common/basket_halves.h"
#include "levels/counting/common/carried_nut.h"
#include "levels/counting/common/number_figure.h"
#include "progress/shop.h"

// Two plates of nuts. The child adds nuts from the basket to the lighter plate until both hold as many, while a small
// balance above them levels out. Four rounds, after a demo that plays once per installation.
namespace tt {
namespace {

constexpr int most_on_a_plate = 5;
constexpr int rounds = 4;

constexpr double backdrop_depth = 10;
constexpr Vec2 basket_place{500, 460};
constexpr double basket_depth = 0;
constexpr double nut_depth = -1;
constexpr double front_depth = nut_depth - 1;
constexpr double plate_scale = 0.9;
constexpr double backlight_scale = 0.45;
constexpr double onlooker_depth = front_depth - 1;  // in front of the plates they stand by
constexpr Vec2 squirrel_place{800, 410};
constexpr Vec2 chipmunk_place{230, 405};

// One side of the table.
struct Side {
    Vec2 back_plate;
    Vec2 backlight;
    Vec2 front_plate;
    Vec2 shadow;
    Vec2 target;  // where a nut let go near enough flies
    std::array<Vec2, most_on_a_plate> slots;
    double number_x;
};
constexpr Side left_side{{372, 242}, {377, 252}, {380, 260},
                         {370, 275}, {370, 230}, {{{335, 235}, {375, 235}, {415, 235}, {345, 220}, {395, 220}}},
                         400};
constexpr Side right_side{{652, 247}, {657, 256}, {660, 265},
                          {650, 280}, {660, 230}, {{{615, 240}, {655, 240}, {695, 240}, {625, 225}, {675, 225}}},
                          636};
constexpr double plate_reach = 120;
// The slots lie closer than a nut from the basket is wide, so a nut shrinks on its way to a plate: then the front row
// stands apart and the back row shows above its gaps, and a plate of four or five shows every nut.
constexpr double nut_scale_on_plate = 0.42;
constexpr double shrink_per_frame = 0.06;
constexpr std::array<double, most_on_a_plate> slot_depth_shift{0, 0, 0, 0.4, 0.5};  // the back row behind
constexpr std::array<Vec2, 5> basket_spots{{{500, 420}, {535, 425}, {570, 420}, {425, 415}, {460, 425}}};

// The small balance above the plates. Each count stands in its pan.
constexpr double level_y = 100;
constexpr double number_scale = 0.4;
constexpr double number_depth = 7;
constexpr double tilt = 20;      // how far the heavier pan hangs below level at a round's start
constexpr double pan_speed = 2;  // units a frame
constexpr double pan_below_number = 55;
constexpr double beam_under_pan = 13;
constexpr Vec2 beam_place{518, 167};
constexpr Vec2 stand_place{518, 200};
constexpr double pan_scale = 0.6;
constexpr double beam_scale = 0.55;
constexpr double pan_back_above = 20;

constexpr Vec2 demo_start{500, 425};
constexpr std::array<Vec2, 3> demo_flight{{{540, 325}, {566, 192}, {625, 240}}};
constexpr double demo_speed = 10;

constexpr Vec2 hint_from{500, 415};  // over the middle nut
constexpr Vec2 hand_over_nut = hint_from - basket_spots[0];
constexpr Vec2 left_hint_to{370, 245};
constexpr Vec2 right_hint_to{650, 245};
constexpr double hint_repeat = seconds(8);
constexpr double pause_after_round = seconds(2);
constexpr int pause_after_praise = 5;
constexpr double fade_step = 0.025;

const TypeName<Backdrop> backdrop_name{"mg_8_background"};
const TypeName<BasketBack> basket_back_name{"mg_8_basket"};
const TypeName<BasketFront> basket_front_name{"mg_8_basket"};
const TypeName<NumberFigure> number_name{"mg_8_number"};

// The voice that says how many nuts lie on a plate at a round's start.
std::string plate_voice(int count) {
    constexpr std::array<int, 6> lines{0, 13, 12, 16, 20, 24};
    return "cg_2_" + std::to_string(lines.at(count));
}
constexpr const char* make_them_equal = "cg_2_10";

// A plate in two halves, the nuts between them: the back one lit from behind, the front one with its shadow.
class Plate : public Actor {
    OBJECT_TYPE(Plate, Actor, "mg_8_plate");

    Plate(std::string picture, std::string under, Vec2 under_at, double under_scale)
        : picture_(std::move(picture)), under_(std::move(under)), under_at_(under_at), under_scale_(under_scale) {}
    void on_create() override {
        set_sprite(slot(picture_));
        scale = uniform(plate_scale);
    }
    void on_draw(Canvas& canvas) override {
        canvas.draw(slot(under_), under_at_, {.scale = uniform(under_scale_)});
        safe_draw_self(canvas);
    }

private:
    std::string picture_;
    std::string under_;
    Vec2 under_at_;
    double under_scale_;
};

// One piece of the small balance. The beam draws the backs of the pans behind itself.
class BalancePart : public Actor {
    OBJECT_TYPE(BalancePart, Actor, "mg_8_weighter_part");

    BalancePart(std::string picture, double size) : picture_(std::move(picture)), size_(size) {}
    void on_create() override {
        set_sprite(slot(picture_));
        scale = uniform(size_);
    }
    void on_draw(Canvas& canvas) override {
        for (const Ref<BalancePart>& pan : pans)
            if (pan)
                canvas.draw(slot("spr_plate_back_new"), pan->position - Vec2{0, pan_back_above}, {.scale = pan->scale});
        safe_draw_self(canvas);
    }

    std::vector<Ref<BalancePart>> pans;

private:
    std::string picture_;
    double size_;
};

class Onlooker : public Actor {
    OBJECT_TYPE(Onlooker, Actor);

    Onlooker(std::string skeleton, std::string animation) : skeleton_(std::move(skeleton)), animation_(animation) {}
    void on_create() override {
        set_sprite(slot(skeleton_));
        if (skeleton_ == "spr_squirrel") dress_squirrel(*this);
        if (!animation_.empty()) play(animation_);
    }

private:
    std::string skeleton_;
    std::string animation_;
};
const TypeName<Onlooker> squirrel_name{"mg_8_squirrel"};
const TypeName<Onlooker> chipmunk_name{"mg_8_chipmunk"};

class Scales;

class PlateNut : public CarriedNut {
    OBJECT_TYPE(PlateNut, CarriedNut, "mg_8_nut");

    explicit PlateNut(Scales& level) : level_(&level) {}
    void on_create() override {
        set_sprite(slot("spr_nut_1"));
        alpha = 0;
    }
    void on_update() override;

    void fade_out() { target_alpha_ = 0; }
    void lie_on_plate() {
        on_plate = true;
        scale = uniform(nut_scale_on_plate);
    }
    // Shown at once, it flies onto the right plate by itself.
    void fly_as_demo();

    bool on_plate = false;  // never to be taken again

protected:
    bool may_take() const override;
    void on_taken() override;
    void on_dropped(Vec2 finger) override;
    void on_arrived() override;

private:
    Scales* level_;
    const Side* heading_for_ = nullptr;
    double target_alpha_ = 1;
};

class Scales : public LevelController {
    OBJECT_TYPE(Scales, LevelController, "mg_8_control");

    Scales()
        : LevelController({.name = "level_8_equal", .ambient = Streamed::squirrels_home, .restarts_on_space = false}) {}
    void on_idle() override;
    void on_update() override;

    // The plate that takes a nut let go here, if any.
    const Side* plate_at(Vec2 point) const;
    bool locked() const { return locked_; }
    void arm_hint();
    void land(PlateNut& nut, const Side& side);
    void nut_returned();
    void nut_faded();
    void nut_appearing();

private:
    void start() override;
    void lay_out_round();
    void next_round();
    void play_demo();
    void praise_ended();
    void build_balance();
    void move_balance();
    int& count(const Side& side) { return &side == &left_side ? count_left_ : count_right_; }
    bool counts_differ() const { return count_left_ != count_right_; }
    bool last_round() const { return round_ == rounds; }
    Vec2 hint_start();

    int n1_ = 1;
    int n2_ = 0;
    int count_left_ = 0;
    int count_right_ = 0;
    int round_ = 0;  // 0 for the demo
    bool locked_ = true;
    bool ending_ = false;
    bool reminded_ = false;
    Ref<NumberFigure> left_number_;
    Ref<NumberFigure> right_number_;
    Ref<BalancePart> left_pan_;
    Ref<BalancePart> right_pan_;
    Ref<BalancePart> beam_;
    Timer fade_timer_{this, [this] {
                          each<PlateNut>([](PlateNut& nut) { nut.fade_out(); });
                          left_number_->fade_out();
                          right_number_->fade_out();
                      }};
    Timer end_timer_{this, [this] {
                         finish();
                         report({"nuts_match_success"});
                     }};
};

void PlateNut::on_update() {
    CarriedNut::on_update();
    if (heading_for_ || on_plate) scale = uniform(approach(scale.x, nut_scale_on_plate, shrink_per_frame));
    const bool appearing = alpha < 1 && target_alpha_ == 1;
    alpha = approach(alpha, target_alpha_, fade_step);
    if (appearing) level_->nut_appearing();
    if (alpha == 0 && target_alpha_ == 0) level_->nut_faded();
}

bool PlateNut::may_take() const { return alpha >= 1 && !on_plate && !level_->locked(); }

void PlateNut::on_taken() {
    play_sound(Sound::grab);
    level_->stop_hints();
}

void PlateNut::on_dropped(Vec2 /*finger*/) {
    heading_for_ = level_->plate_at(position);
    if (!heading_for_) {
        play_game_drop_failure();
        return fly_to(start_position);
    }
    play_game_drop_success();
    each_of_its_kind([](CarriedNut& nut) { nut.busy = true; });
    fly_to(heading_for_->target);
}

void PlateNut::on_arrived() {
    if (heading_for_) return level_->land(*this, *std::exchange(heading_for_, nullptr));
    level_->nut_returned();
}

void PlateNut::fly_as_demo() {
    alpha = 1;
    on_plate = true;  // and shrinks on its way there
    touch_enabled = false;
    depth -= held_lift;
    position = demo_flight.front();
    start_path(Path::straight({demo_flight.begin(), demo_flight.end()}), demo_speed);
}

void Scales::start() {
    create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background_new"));
    create(basket_back_name, basket_place, basket_depth);
    for (const Side* side : {&left_side, &right_side})
        create<Plate>(side->back_plate, basket_depth, "spr_plate_back", "spr_plate_backlight", side->backlight,
                      backlight_scale);
    create(squirrel_name, squirrel_place, onlooker_depth, "spr_squirrel", "idle_left");
    create(chipmunk_name, chipmunk_place, onlooker_depth, "spr_chipmunk", "");
    if (settings().sound && settings().is_due(LevelTutorial::scales)) {
        play_voices({"cg_2_2", "cg_2_7"}, then(&Scales::play_demo));
        lay_out_round();
    } else {
        locked_ = false;
        next_round();
    }
    create(basket_front_name, basket_place, front_depth);
    for (const Side* side : {&left_side, &right_side})
        create<Plate>(side->front_plate, front_depth, "spr_plate_front", "spr_plate_shadow", side->shadow, plate_scale);
    left_number_ = create(number_name, {left_side.number_x, level_y}, number_depth, count_left_, number_scale);
    right_number_ = create(number_name, {right_side.number_x, level_y}, number_depth, count_right_, number_scale);
    left_number_->fade_in();
    right_number_->fade_in();
    build_balance();
}

void Scales::build_balance() {
    left_pan_ =
        create<BalancePart>(Vec2{left_side.number_x, level_y + pan_below_number}, 6, "spr_plate_front_new", pan_scale);
    right_pan_ =
        create<BalancePart>(Vec2{right_side.number_x, level_y + pan_below_number}, 6, "spr_plate_front_new", pan_scale);
    beam_ = create<BalancePart>(beam_place, 8, "spr_stick", beam_scale);
    beam_->pans = {left_pan_, right_pan_};
    create<BalancePart>(stand_place, 7, "spr_weighter", beam_scale);
}

void Scales::lay_out_round() {
    count_left_ = n1_;
    count_right_ = n2_;
    for (const Side* side : {&left_side, &right_side}) {
        for (int i = 0; i < count(*side); ++i) {
            create<PlateNut>(side->slots.at(i), nut_depth + slot_depth_shift.at(i), *this)->lie_on_plate();
        }
    }
    std::vector<Vec2> spots{basket_spots.begin(), basket_spots.end()};
    random().shuffle(spots);
    for (const Vec2 spot : spots) create<PlateNut>(spot, nut_depth, *this);
    each<PlateNut>([this](PlateNut& nut) { nut.touch_enabled = round_ > 0; });
    if (n2_ == 0) return;
    const bool left_first = n2_ != most_on_a_plate;  // the larger count first, where it is five
    play_voices({plate_voice(left_first ? n1_ : n2_), plate_voice(left_first ? n2_ : n1_), make_them_equal},
                then(&Scales::arm_hint));
}

void Scales::next_round() {
    n1_ = random().pick({2, 4});
    n2_ = random().pick({1, 3, 5});
    ++round_;
    lay_out_round();
}

const Side* Scales::plate_at(Vec2 point) const {
    for (const Side* side : {&left_side, &right_side}) {
        const int mine = side == &left_side ? count_left_ : count_right_;
        const int other = side == &left_side ? count_right_ : count_left_;
        if (at_most(distance(point, side->target), plate_reach) && mine < other && mine < most_on_a_plate) return side;
    }
    return nullptr;
}

// Not while a nut is in the air or in the hand.
void Scales::arm_hint() {
    bool moving = false;
    each<PlateNut>([&](PlateNut& nut) { moving |= nut.on_path() || nut.is_held(); });
    if (!moving && counts_differ()) idle_hint_timer.start(help_timer);
}

void Scales::on_idle() {
    show_drag_hand({hint_start(), n1_ < n2_ ? left_hint_to : right_hint_to});
    idle_hint_timer.start(hint_repeat);
}

// Once the middle nut is on a plate, the hand takes the nearest that is still in the basket, or it would show a
// drag from an empty spot.
Vec2 Scales::hint_start() {
    Vec2 start = hint_from;
    double nearest = std::numeric_limits<double>::infinity();
    each<PlateNut>([&](const PlateNut& nut) {
        const Vec2 over = nut.position + hand_over_nut;
        if (nut.on_plate || distance(over, hint_from) >= nearest) return;
        nearest = distance(over, hint_from);
        start = over;
    });
    return start;
}

void Scales::land(PlateNut& nut, const Side& side) {
    nut.lie_on_plate();
    const int now = ++count(side);
    (&side == &left_side ? left_number_ : right_number_)->show(now);
    if (!counts_differ()) {
        each<PlateNut>([](PlateNut& other) { other.touch_enabled = false; });
        praise(then(&Scales::praise_ended), pause_after_praise);
    }
    play_sound(Streamed::nut_on_plate);
    nut.position = side.slots.at(now - 1);
    nut.depth = nut_depth + slot_depth_shift.at(now - 1);
    if (counts_differ()) arm_hint();
    each<PlateNut>([](PlateNut& other) { other.busy = false; });
}

void Scales::nut_returned() { counts_differ() ? arm_hint() : stop_hints(); }

void Scales::praise_ended() {
    locked_ = true;
    each<PlateNut>([](PlateNut& nut) { nut.touch_enabled = false; });
}

void Scales::play_demo() {
    const auto nut = create<PlateNut>(demo_start, nut_depth, *this);
    nut->fly_as_demo();
    right_number_->show(++count_right_);
    play_voice("cg_2_8");
    settings().mark_done(LevelTutorial::scales);
}

// The first nut to vanish takes the others with it, and the numbers come back with the new round.
void Scales::nut_faded() {
    destroy_all<PlateNut>();
    next_round();
    left_number_->show(count_left_);
    right_number_->show(count_right_);
    left_number_->fade_in();
    right_number_->fade_in();
}

// In the last round, a nut that appears while all is quiet says what to do, once.
void Scales::nut_appearing() {
    if (!last_round() || reminded_ || exists<Voice>()) return;
    reminded_ = true;
    play_voice(make_them_equal);
}

void Scales::on_update() {
    move_balance();
    if (counts_differ() || ending_) return;
    if (last_round() && !end_timer_.running()) {
        ending_ = true;
        end_timer_.start(pause_after_round);
    } else if (!last_round() && locked_ && !fade_timer_.running()) {
        locked_ = false;
        fade_timer_.start(pause_after_round);
        report({"finish_1_1"});
    }
}

// The heavier side hangs low, and each nut added brings both a share of the way back to level.
void Scales::move_balance() {
    if (left_number_->alpha == 0) return;
    double left_drop = 0;
    if (n1_ != n2_) left_drop = tilt * (count_left_ - count_right_) / std::abs(n1_ - n2_);
    const auto follow = [](NumberFigure& number, BalancePart& pan, double target) {
        number.position.y = approach(number.position.y, target, pan_speed);
        pan.position.y = number.position.y + pan_below_number;
    };
    follow(*left_number_, *left_pan_, level_y + left_drop);
    follow(*right_number_, *right_pan_, level_y - left_drop);
    beam_->angle = direction_to(left_pan_->position + Vec2{0, beam_under_pan}, beam_->position);
}

}  // namespace

RoomScript scales_room() { return controlled_by<Scales>(); }

}  // namespace tt
