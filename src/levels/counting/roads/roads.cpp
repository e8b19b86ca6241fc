/*
 * Plays a level in which the right one of two roads must be tapped. next_stage deals sides,
 * lengths and fruit and speaks the request, whose end opens the roads; judge answers a tap, and a
 * right one closes them and sends the fruit into the basket. step_fruit, run from on_draw, shrinks
 * and regrows the fruit and then starts the walk, whose end calls next_stage again. A stage thus
 * moves on through callbacks and fruit_, and what depends on the squirrel's side is read from
 * side().
 */
#include "levels/counting/roads/roads.h"

#include <array>
#include <deque>

#include "core/overlays/fades.h"
#include "core/scenery/animations.h"
#include "core/view/fitted_view.h"
#include "levels/common/level_controller.h"
#include "levels/counting/common/harvest.h"
#include "levels/counting/roads/road_pieces.h"

// Two roads lead from the squirrel to the basket, with fruit along them. She asks for the long one or the short one;
// the right tap brings four of the fruit into the basket, and she walks that road. Five stages.
namespace tt {
namespace {

const TypeName<Backdrop> road_backdrop{"mg_6_background"};
const TypeName<FruitBasket> road_basket{"mg_6_basket"};

constexpr double backdrop_depth = 10;
constexpr double road_depth = 9;
constexpr double level_depth = 8;
constexpr double basket_depth = 7;

// The four entries of kinds_to_come_ and the way home after them. The two must change together, as
// the last request goes by the stage number but the house by the emptied queue.
constexpr int last_stage = 5;
constexpr double hint_interval = seconds(7);

// Where things stand with the squirrel on one side: on the left, on the right.
struct Side {
    std::array<double, 4> fruit_x;  // from her outwards
    // A negative scale mirrors the one backdrop picture when she stands on the left.
    double backdrop_x_scale;
    Vec2 basket;
    Vec2 squirrel;
    const char* idle;
    std::array<Vec2, 2> road_anchors;  // upper, lower
    double sign_x;
    double sign_x_scale;
    // The direction away from her, +1 rightwards and -1 leftwards; both the laying of the roads
    // and the walk are multiplied by it.
    int away;
};

constexpr Side on_the_left{{300, 475, 640, 820},       -1,  {937, 304}, {155, 350}, "idle_right",
                           {{{247, 275}, {247, 409}}}, 235, 0.3,        1};
constexpr Side on_the_right{{740, 570, 400, 225},       1,   {100, 295}, {855, 350}, "idle_left",
                            {{{786, 275}, {786, 409}}}, 777, -0.3,       -1};

constexpr std::array<double, 2> row_y{215, 345};  // upper, lower
constexpr double sign_y = 130;
constexpr double sign_y_scale = 0.3;
constexpr Vec2 house_tree{246, 34};
constexpr double house_tree_scale = 1.1;

constexpr double fruit_scale = 0.25;
constexpr double fruit_scale_step = 0.02;
constexpr Vec2 shadow_lean{80, 40};
constexpr double shadow_alpha = 0.5;

// The walk ends this far short of the road's far end.
constexpr double walk_short_of_end = 70;

enum class Kind { long_road, short_road };

class RoadsLevel : public LevelController {
    OBJECT_TYPE(RoadsLevel, LevelController, "mg_6_control_new");

    RoadsLevel() : LevelController({.name = "level_6_route", .ambient = Sound::forest, .restarts_on_space = false}) {}
    void on_idle() override;
    void on_key(std::string_view key) override;
    void on_draw(Canvas& canvas) override;

private:
    enum class Fruit { on_roads, shrinking, growing_in_basket, in_basket };

    void start() override;
    void next_stage();
    void lay_fruit(bool top_is_long, bool first_stage);
    void open_roads();
    void judge(RoadButton& road);
    void take_fruit();
    void walk();
    void draw_fruit_on_roads(Canvas& canvas) const;
    void draw_fruit_in_basket(Canvas& canvas) const;
    void step_fruit();
    const Side& side() const { return squirrel_left_ ? on_the_left : on_the_right; }

    int stage_ = 0;
    // The first must be the long road: the opening voice lines end with cg_1_cones_4, the request
    // for it, and stage 1 speaks none of its own.
    std::deque<Kind> kinds_to_come_{Kind::long_road, Kind::short_road, Kind::long_road, Kind::long_road};
    bool squirrel_left_ = true;
    bool house_shown_ = false;
    std::array<Ref<RoadButton>, 2> roads_;  // upper, lower
    Ref<RoadButton> asked_for_;
    std::array<std::vector<SpriteRef>, 2> rows_;  // upper, lower; from the squirrel outwards
    std::array<Vec2, 4> basket_points_;
    Fruit fruit_ = Fruit::on_roads;
    double fruit_scale_ = fruit_scale;
    Ref<Backdrop> backdrop_;
    Ref<FruitBasket> basket_;
    Ref<RoadWalker> squirrel_;
};

void RoadsLevel::start() {
    play_voices({"cg_1_cones_1", "cg_1_cones_2", "cg_1_cones_3", "cg_1_cones_4"}, then(&RoadsLevel::open_roads));
    depth = level_depth;
    backdrop_ = create(road_backdrop, screen_centre, backdrop_depth, slot("fon"));
    backdrop_->scale = {1.001, 1};
    for (const int row : {0, 1}) {
        roads_[row] = create<RoadButton>({}, road_depth);
        roads_[row]->top = row == 0;
        roads_[row]->when_clicked = then([this, row] { judge(*roads_[row]); });
    }
    basket_ = create(road_basket, {}, basket_depth);
    squirrel_ = create<RoadWalker>(on_the_left.squirrel, level_depth);
    squirrel_->when_arrived = then(&RoadsLevel::next_stage);
    // Comes last, as it uses the backdrop, roads, basket and squirrel made above.
    next_stage();
}

void RoadsLevel::on_key(std::string_view key) {
    if (key == "1") return next_stage();  // for developers: the next stage at once
    LevelController::on_key(key);
}

void RoadsLevel::next_stage() {
    if (++stage_ > last_stage) {
        squirrel_->stand("idle_left");
        finish();
        return;
    }
    fruit_ = Fruit::on_roads;
    fruit_scale_ = fruit_scale;
    squirrel_left_ = random().coin();
    bool top_is_long = random().coin();
    Kind kind = Kind::short_road;
    if (!kinds_to_come_.empty()) {
        kind = kinds_to_come_.front();
        kinds_to_come_.pop_front();
    } else {  // the way home, always laid alike
        // She stands on the right, with the short road above and the long one below; kind is still
        // short_road, so the upper road is asked for.
        squirrel_left_ = top_is_long = false;
        house_shown_ = true;
    }
    game().log.trace(std::string("stage ") + (kind == Kind::long_road ? "long" : "short"));

    lay_fruit(top_is_long, stage_ == 1);
    for (const int row : {0, 1}) {
        RoadButton& road = *roads_[row];
        road.touch_enabled = false;
        // Exactly one row is long: with top_is_long false, row 0 gives true == false, so short,
        // and row 1 gives false == false, so long. This call sets is_long, which the next line
        // reads.
        road.lay(side().road_anchors[row], (row == 0) == top_is_long, side().away);
        road.is_asked_for = road.is_long == (kind == Kind::long_road);
        if (road.is_asked_for) asked_for_ = roads_[row];
    }
    backdrop_->scale.x = side().backdrop_x_scale;
    basket_->position = side().basket;
    squirrel_->position = side().squirrel;
    squirrel_->forget_footprints();
    squirrel_->stand(side().idle);
    if (stage_ == 1) return;

    const char* request = stage_ == last_stage      ? "cg_1_cones_6"
                          : kind == Kind::long_road ? "cg_1_cones_4"
                                                    : "cg_1_cones_5";
    play_voice(request, then(&RoadsLevel::open_roads));
    snapshot_fade(game());
}

// The long road's row has four fruit, the short road's loses the one farthest from the squirrel. The first stage puts
// nuts on the long road; later ones put cones on one road and nuts on the other.
void RoadsLevel::lay_fruit(bool top_is_long, bool first_stage) {
    const std::vector<std::string> cones{"spr_cone"};
    const std::vector<std::string> nuts{"spr_nut_1", "spr_nut_2", "spr_nut_3"};
    const bool nuts_on_top = first_stage ? top_is_long : random().coin();
    for (const int row : {0, 1}) {
        const bool long_row = (row == 0) == top_is_long;
        const auto& kinds = (row == 0) == nuts_on_top ? nuts : cones;
        rows_[row].clear();
        // Three is the least a row may hold, since draw_fruit_in_basket takes places 0 and 2 of
        // both rows.
        for (int place = 0; place < (long_row ? 4 : 3); ++place) rows_[row].push_back(slot(random().pick(kinds)));
    }
}

void RoadsLevel::open_roads() {
    for (const Ref<RoadButton>& road : roads_) road->touch_enabled = true;
    idle_hint_timer.start(hint_interval);
}

// The hint restarts its own timer, so the hand can come back every 7 seconds until a right tap
// calls stop_hints.
void RoadsLevel::on_idle() {
    idle_hint_timer.start(hint_interval);
    if (asked_for_) show_tap_hand(asked_for_->position);
}

void RoadsLevel::judge(RoadButton& road) {
    const bool right = road.is_asked_for;
    play_sound(right ? Streamed::right_answer : Streamed::wrong_answer);
    report(
        {(road.is_long ? "long_route_" : "short_route_") + std::to_string(stage_), right ? "right_tap" : "fail_tap"});
    // A wrong tap leaves both roads open and the stage as it was, so the child can try again.
    if (!right) {
        road.show_pressed(false);
        return;
    }
    praise();
    stop_hints();
    // Touch goes off before show_pressed(true), which keeps a road pressed only when it can no
    // longer be touched.
    for (const Ref<RoadButton>& other : roads_) other->touch_enabled = false;
    road.show_pressed(true);
    for (const Ref<RoadButton>& other : roads_) {
        if (other.get() != &road) other->show_pressed(false);
    }
    take_fruit();
}

void RoadsLevel::take_fruit() {
    const Vec2 at = basket_->position;
    // The basket changes sides with the squirrel, so the points are worked out anew from where it
    // stands in this stage.
    basket_points_ = {at + Vec2{-42, 15}, at + Vec2{-25, 12}, at + Vec2{8, 17}, at + Vec2{35, 12}};
    fruit_ = Fruit::shrinking;
}

// Along the asked-for road, from its near end to short of its far end.
void RoadsLevel::walk() {
    const Vec2 start = asked_for_->anchor();
    // A pressed road 600 wide gives 600 - 70 = 530: from 247 she walks right to 777, from 786 left
    // to 256.
    const double length = asked_for_->walk_length() - walk_short_of_end;
    squirrel_->walk({start, start + Vec2{side().away * length, 0}}, squirrel_left_);
}

void RoadsLevel::on_draw(Canvas& canvas) {
    canvas.draw(slot("spr_sign"), {side().sign_x, sign_y}, {.scale = {side().sign_x_scale, sign_y_scale}});
    if (house_shown_) canvas.draw(slot("spr_tree"), house_tree, {.scale = uniform(house_tree_scale)});
    if (fruit_ == Fruit::on_roads || fruit_ == Fruit::shrinking) {
        draw_fruit_on_roads(canvas);
    } else {
        draw_fruit_in_basket(canvas);
    }
    // The fruit moves on one step with each drawing, after it is drawn, so drawing twice in a
    // frame would hurry both the fruit and the start of the walk.
    step_fruit();
}

// Each with its shadow cast up and to the right, as the sun stands low behind.
void RoadsLevel::draw_fruit_on_roads(Canvas& canvas) const {
    for (const int row : {0, 1}) {
        for (std::size_t place = 0; place < rows_[row].size(); ++place) {
            const SpriteRef& fruit = rows_[row][place];
            if (!fruit) continue;
            const Vec2 at{side().fruit_x[place], row_y[row]};
            const Vec2 half = fruit->size() * fruit_scale_ / 2;
            // Only the upper corners move by this, while the lower ones stay at the fruit's foot.
            // At scale 0.25 it is 20 right and 10 down, so the shadow slants and is shorter than
            // the fruit.
            const Vec2 lean = shadow_lean * fruit_scale_;
            const Quad shadow{at + Vec2{-half.x, -half.y} + lean, at + Vec2{half.x, -half.y} + lean, at + half,
                              at + Vec2{-half.x, half.y}};
            canvas.draw_quad(fruit, shadow, {.colour = black, .alpha = shadow_alpha});
            canvas.draw(fruit, at, {.scale = uniform(fruit_scale_)});
        }
    }
}

// The first and third of each row.
void RoadsLevel::draw_fruit_in_basket(Canvas& canvas) const {
    const std::array<const SpriteRef*, 4> chosen{&rows_[0][0], &rows_[1][0], &rows_[0][2], &rows_[1][2]};
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        canvas.draw(*chosen[i], basket_points_[i], {.scale = uniform(fruit_scale_)});
    }
}

void RoadsLevel::step_fruit() {
    if (fruit_ == Fruit::shrinking) {
        // From 0.25 in steps of 0.02 the fruit is gone on the 13th step, when the last 0.01 is
        // clamped to 0, and needs 13 more to grow back. The clamps make the equality tests exact.
        fruit_scale_ = std::max(0.0, fruit_scale_ - fruit_scale_step);
        if (fruit_scale_ == 0) fruit_ = Fruit::growing_in_basket;
    } else if (fruit_ == Fruit::growing_in_basket) {
        fruit_scale_ = std::min(fruit_scale, fruit_scale_ + fruit_scale_step);
        if (fruit_scale_ == fruit_scale) {
            // Leaving the growing state here lets the walk start only once in a stage.
            fruit_ = Fruit::in_basket;
            walk();
        }
    }
}

}  // namespace

RoomScript long_and_short_roads_room() { return controlled_by<RoadsLevel>(); }

}  // namespace tt
