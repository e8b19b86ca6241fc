#include <array>
#include <optional>

#include "core/overlays/ending_leaf.h"
#include "core/scenery/animations.h"
#include "levels/common/level_controller.h"
#include "levels/counting/common/harvest.h"
#include "levels/counting/roads/road_pieces.h"
#include "levels/counting/roads/roads.h"
#include "progress/progress.h"
#include "scene/room_change.h"
#include "shell/level_end/ceremony.h"

// The older road, over two rooms. In each the squirrel asks three times for the long or the short road; after the
// third right tap the fruit fly into the basket and she walks the last road asked for. One controller carries itself
// from the first room into the second, so that its counts run on; the second closes with the nut ceremony.
namespace tt {
namespace {

const TypeName<Backdrop> route_backdrop{"mg_6_background"};
const TypeName<FruitBasket> route_basket{"mg_6_basket"};

constexpr double backdrop_depth = 10;
constexpr double road_depth = 9;
constexpr double level_depth = 8;  // the sign and the house
constexpr double flying_depth = 7.5;
constexpr double basket_depth = 7;
constexpr double lying_depth = 6;
constexpr double squirrel_depth = 5;

constexpr double sign_scale = 0.45;
constexpr double shadow_scale = 0.4;
constexpr Vec2 shadow_below{0, 30};
constexpr double flying_speed = 16;

constexpr double first_hint = seconds(5);
constexpr double hint_repeat = seconds(8);
constexpr double frames_under_leaves = 38;
const SoundSource meadow = Streamed::sunny_meadow;
constexpr double meadow_gain = 0.5;
constexpr Vec2 ceremony_place{512, 340};
constexpr double pause_under_ceremony_leaves = 35;

using Kind = RouteRoad::Kind;

std::string word_of(Kind kind) { return kind == Kind::long_road ? "long_route" : "short_route"; }

// A fruit lying above a road, with its shadow, until it flies into the basket.
class RouteItem : public Actor {
    OBJECT_TYPE(RouteItem, Actor, "mg_6_consumable");

    RouteItem(SpriteRef picture, double size) : picture_(std::move(picture)), size_(size) {}
    void on_create() override {
        set_sprite(picture_);
        scale = uniform(size_);
    }
    void on_draw(Canvas& canvas) override {
        if (!on_path()) canvas.draw(slot("spr_shadow"), position + shadow_below, {.scale = uniform(shadow_scale)});
        safe_draw_self(canvas);
    }
    void on_path_end() override {
        when_landed(picture_);
        destroy();
    }
    void fly(const std::array<Vec2, 2>& way) {
        if (on_path()) return;
        depth = flying_depth;
        follow_smooth_path(flying_speed, {way[0], way[1]});
    }

    std::function<void(const SpriteRef&)> when_landed;

private:
    SpriteRef picture_;
    double size_;
};

// The layouts. Rows and roads are given lower, upper.
struct RowPlan {
    Kind kind;
    const char* pictures;  // the numbered slots' stem
    int picture_count;
    double size;
    double y;
};

struct RoadPlan {
    const char* picture;
    Vec2 at;
    Kind kind;
};

struct RoundPlan {
    const char* backdrop;
    std::array<RowPlan, 2> rows;
    std::array<RoadPlan, 2> roads;
    std::vector<Vec2> walk;
};

struct TapPlan {
    Kind road;
    const char* voice_after;  // none after the last
};

struct RoomPlan {
    const char* opening_voice;
    Vec2 basket;
    Vec2 squirrel;
    Vec2 sign;
    std::optional<Vec2> house;
    std::array<std::vector<double>, 2> row_x;
    std::vector<RoundPlan> rounds;  // one, drawn at random
    std::array<TapPlan, 3> taps;
    std::array<Vec2, 2> flight;  // through these into the basket
    // In the picture's pixels; the first room tests the pictures themselves.
    std::optional<Rect> long_touch_area;
    std::optional<Rect> short_touch_area;
};

constexpr RowPlan nuts(Kind kind, double y) { return {kind, "spr_nut_", 3, 0.35, y}; }
constexpr RowPlan cones(Kind kind, double y) { return {kind, "spr_cone", 0, 0.5, y}; }
constexpr RowPlan berries(Kind kind, double y) { return {kind, "spr_berries_", 5, 0.35, y}; }
constexpr RowPlan mushrooms(Kind kind, double y) { return {kind, "spr_mushroom_", 5, 0.25, y}; }

const RoomPlan first_room{
    .opening_voice = "cg_1_cones_5",
    .basket = {210, 300},
    .squirrel = {890, 270},
    .sign = {760, 140},
    .house = {},
    .row_x = {{{350, 435, 520, 600}, {350, 435, 520, 600}}},
    .rounds = {{"spr_background_1",
                {berries(Kind::short_road, 365), cones(Kind::long_road, 135)},
                {{{"spr_road_1", {490, 407}, Kind::short_road}, {"spr_road_2", {405, 225}, Kind::long_road}}},
                {{780, 270}, {650, 420}, {210, 420}}},
               {"spr_background_2",
                {nuts(Kind::long_road, 380), mushrooms(Kind::short_road, 125)},
                {{{"spr_road_3", {400, 415}, Kind::long_road}, {"spr_road_4", {490, 227}, Kind::short_road}}},
                {{720, 270}, {500, 205}, {210, 205}}}},
    .taps = {{{Kind::short_road, "cg_1_cones_4"}, {Kind::long_road, "cg_1_cones_5"}, {Kind::short_road, nullptr}}},
    .flight = {{{500, 205}, {210, 290}}},
    .long_touch_area = {},
    .short_touch_area = {},
};

// The long road loops round the basket, so it is taken by the stretch below; the short one runs straight home.
const RoomPlan second_room{
    .opening_voice = "cg_1_cones_4",
    .basket = {390, 325},
    .squirrel = {890, 185},
    .sign = {720, 100},
    .house = Vec2{220, 70},
    .row_x = {{{250, 560, 770}, {280, 420, 570}}},
    .rounds = {{"spr_background_h",
                {nuts(Kind::long_road, 385), mushrooms(Kind::short_road, 150)},
                {{{"spr_road_2", {560, 305}, Kind::long_road}, {"spr_road_1", {470, 215}, Kind::short_road}}},
                {{760, 240}, {150, 240}}}},
    .taps = {{{Kind::long_road, "cg_1_cones_5"}, {Kind::short_road, "cg_1_cones_6"}, {Kind::short_road, nullptr}}},
    .flight = {{{390, 240}, {390, 325}}},
    .long_touch_area = Rect{0, 300, -120, -30},
    .short_touch_area = Rect{80, 50, -200, 150},
};

// Negative right and bottom edges count from the picture's far side.
Rect in_picture(Rect area, Vec2 size) {
    if (area.right < 0) area.right += size.x;
    if (area.bottom < 0) area.bottom += size.y;
    return area;
}

class ThreeRoomRoad : public LevelController {
    OBJECT_TYPE(ThreeRoomRoad, LevelController, "mg_6_control");

    ThreeRoomRoad()
        : LevelController(
              {.name = "level_6_route", .reports_entry = false, .ambient = meadow, .ambient_gain = meadow_gain}) {}
    void on_room_start() override;
    void on_room_end() override;
    void on_destroy() override;
    void on_idle() override;
    void on_draw(Canvas& canvas) override;

private:
    void start() override;
    const RoomPlan& plan() const { return room() == Room::roads_3 ? second_room : first_room; }
    void build(const RoundPlan& round);
    void lay_row(const RowPlan& row, const std::vector<double>& xs);
    void judge(RouteRoad& road);
    void take_fruit();
    void land(const SpriteRef& fruit);
    void arrive();
    Ref<RouteRoad> road_of(Kind kind) const;
    Kind expected() const { return plan().taps[std::min(tap_, 2)].road; }

    int tap_ = 0;  // of the room's three; 3 once they are done
    int long_taps_ = 1;
    int short_taps_ = 1;
    int room_starts_ = 1;
    const RoundPlan* round_ = nullptr;
    Ref<FruitBasket> basket_;
    Ref<RoadWalker> squirrel_;
    Timer leave_timer_{this, [this] {
                           if (room() == Room::roads_2) {
                               change_room(game(), Room::roads_3, {}, Interstitial::never);
                           } else {
                               go_to_next_level(game());
                           }
                       }};
};

void ThreeRoomRoad::start() { persistent = true; }

void ThreeRoomRoad::on_room_start() {
    if (room() != Room::roads_2 && room() != Room::roads_3) return destroy();
    // A stream belongs to its room, so the meadow's sound is started again in the next.
    if (room_starts_ > 1) {
        stop_sound(meadow);
        play_sound(meadow, {.loop = true, .gain = meadow_gain});
    }
    play_voice(plan().opening_voice);
    const auto& rounds = plan().rounds;
    build(rounds[random().between(0, static_cast<int>(rounds.size()) - 1)]);
    report({"show_route_" + std::to_string(room_starts_++)});
    idle_hint_timer.start(first_hint);
}

// Going on into the second room keeps everything playing; any other way out ends the level's sounds with it.
void ThreeRoomRoad::on_room_end() {
    if (room() == Room::roads_2 && journey().next_room == Room::roads_3) return;
    if (room() == Room::roads_3) {
        LevelController::on_room_end();
    } else if (journey().leaving_for_menu()) {
        report({"to_map"});
    }
    destroy();
}

void ThreeRoomRoad::on_destroy() { end_sound_session(); }

void ThreeRoomRoad::build(const RoundPlan& round) {
    round_ = &round;
    tap_ = 0;
    depth = level_depth;
    create(route_backdrop, screen_centre, backdrop_depth, slot(round.backdrop))->scale = {1.001, 1};
    for (const RoadPlan& each : round.roads) {
        const SpriteRef picture = slot(each.picture);
        const std::optional<Rect> area =
            each.kind == Kind::long_road ? plan().long_touch_area : plan().short_touch_area;
        const Ref<RouteRoad> road =
            create<RouteRoad>(each.at, road_depth, picture, each.kind,
                              area && picture ? std::optional(in_picture(*area, picture->size())) : std::nullopt);
        road->touch_enabled = true;
        road->when_pressed = then([this, road = road.get()] { judge(*road); });
    }
    for (const int row : {0, 1}) lay_row(round.rows[row], plan().row_x[row]);
    basket_ = create(route_basket, plan().basket, basket_depth);
    squirrel_ = create<RoadWalker>(plan().squirrel, squirrel_depth, false);
    squirrel_->stand("idle_left");
    squirrel_->when_arrived = then(&ThreeRoomRoad::arrive);
}

void ThreeRoomRoad::lay_row(const RowPlan& row, const std::vector<double>& xs) {
    for (const double x : xs) {
        const std::string name = row.picture_count == 0
                                     ? row.pictures
                                     : row.pictures + std::to_string(random().between(1, row.picture_count));
        const Ref<RouteItem> item = create<RouteItem>({x, row.y}, lying_depth, slot(name), row.size);
        item->when_landed = [this](const SpriteRef& fruit) { land(fruit); };
    }
}

Ref<RouteRoad> ThreeRoomRoad::road_of(Kind kind) const {
    for (const Ref<RouteRoad>& road : all<RouteRoad>()) {
        if (road->kind == kind) return road;
    }
    return {};
}

void ThreeRoomRoad::judge(RouteRoad& road) {
    if (tap_ > 2) return;
    const Kind asked = expected();
    const bool right = road.kind == asked;
    const int taps_of_kind = asked == Kind::long_road ? long_taps_ : short_taps_;
    play_sound(right ? Streamed::right_answer : Streamed::wrong_answer);
    report({word_of(asked) + "_" + std::to_string(taps_of_kind), right ? "right_tap" : "fail_tap"});
    if (!right) return;

    (road.kind == Kind::long_road ? long_taps_ : short_taps_) += 1;
    const char* next_voice = plan().taps[tap_].voice_after;
    if (++tap_ == 3) {
        for (const Ref<RouteRoad>& each : all<RouteRoad>()) each->touch_enabled = false;
        take_fruit();
        praise();
    } else {
        play_voice(next_voice);
    }
    road.blinking = false;
    idle_hint_timer.start(hint_repeat);
}

void ThreeRoomRoad::take_fruit() {
    for (const Ref<RouteItem>& item : all<RouteItem>()) item->fly(plan().flight);
}

// The first fruit in sends her on her way.
void ThreeRoomRoad::land(const SpriteRef& fruit) {
    basket_->collect(fruit);
    if (!squirrel_->on_path()) squirrel_->walk(round_->walk, false);
}

void ThreeRoomRoad::arrive() {
    squirrel_->stand("idle_left");
    stop_hints();
    if (room() == Room::roads_2) {
        LeafTransition::ensure(game());
        leave_timer_.start(frames_under_leaves);
        return;
    }
    create<NutCeremony>(ceremony_place, {},
                        CeremonyHost{.control = this, .when_covered = then([this] {
                                                          leave_timer_.start(pause_under_ceremony_leaves);
                                                      })});
}

// Blinks the road asked for, until it is tapped.
void ThreeRoomRoad::on_idle() {
    for (const Ref<RouteRoad>& road : all<RouteRoad>()) {
        if (road->blinking) return;
    }
    idle_hint_timer.start(hint_repeat);
    if (const Ref<RouteRoad> road = road_of(expected())) road->blinking = true;
}

void ThreeRoomRoad::on_draw(Canvas& canvas) {
    if (!round_) return;
    canvas.draw(slot("spr_sign"), plan().sign, {.scale = uniform(sign_scale)});
    if (plan().house) canvas.draw(slot("spr_house"), *plan().house);
}

}  // namespace

RoomScript three_room_road_room() { return controlled_by<ThreeRoomRoad>({.nut_counter = true}); }

// Reached from the first room, it finds the controller already there; entered on its own, it makes one.
RoomScript three_room_road_end_room() {
    return {.creation_code = [](Game& game) {
        set_up_game_room(game, {.nut_counter = true});
        if (!game.find<ThreeRoomRoad>()) game.create<ThreeRoomRoad>(off_screen, 0);
    }};
}

}  // namespace tt
