#include "levels/counting/cracking_nuts/cracking_nuts.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/hints/hands.h"
#include "core/scenery/animations.h"
#include "levels/common/level_controller.h"
#include "levels/counting/common/basket_halves.h"
#include "levels/counting/common/carried_nut.h"
#include "levels/counting/common/number_figure.h"
#include "levels/counting/common/pop_in.h"
#include "progress/shop.h"

// Five nuts in a basket. The child puts them on the table, taps them from the left for the hammer to crack, and puts
// them back; the squirrel counts each time.
namespace tt {
namespace {

constexpr int nut_count = 5;

constexpr double backdrop_depth = 10;
constexpr double backdrop_scale = 0.501;
constexpr Vec2 basket_place{500, 460};
constexpr double basket_depth = 0;
constexpr double nut_depth = basket_depth - 1;
constexpr double front_depth = nut_depth - 1;
constexpr double hammer_depth = basket_depth - 2;
constexpr std::array<Vec2, nut_count> basket_spots{{{500, 440}, {535, 445}, {570, 440}, {425, 435}, {460, 445}}};

constexpr Vec2 hammer_home{230, 285};
constexpr double hammer_scale = 0.9;
constexpr Vec2 strike_offset{-60, -80};  // from the nut, where the hammer's swing lands on it
constexpr Vec2 squirrel_place{800, 410};
constexpr Vec2 number_place{520, 130};
constexpr double number_scale = 0.4;

// The table takes a nut let go over one of three round patches.
struct Patch {
    Vec2 centre;
    double radius;
};
constexpr std::array<Patch, 3> table_patches{{{{400, 270}, 80}, {{510, 270}, 90}, {{620, 270}, 80}}};
constexpr Vec2 table_landing{515, 260};
constexpr double table_y = 250;
// Each nut that lands takes the next of these; read from the left, they are the order of cracking.
constexpr std::array<double, nut_count> landing_slots{445, 505, 565, 385, 625};
constexpr std::array<double, nut_count> slots_from_left{385, 445, 505, 565, 625};
constexpr Rect basket_mouth{365, 380, 625, 500};
constexpr Vec2 basket_landing{515, 440};

constexpr Vec2 placing_hint_from{510, 410};  // over the middle nut
constexpr Vec2 hand_over_nut = placing_hint_from - basket_spots[0];
constexpr Vec2 placing_hint_to{520, 250};
constexpr Vec2 putting_back_hint_to{500, 440};

constexpr double first_hint = seconds(5);
constexpr double hint_repeat = seconds(8);
constexpr double next_nut_hint = seconds(7);
constexpr double putting_back_hint = seconds(7);
constexpr double pause_before_cracking = seconds(1);
constexpr int voice_pause = 5;
constexpr int pause_after_praise = 15;

const TypeName<Backdrop> backdrop_name{"mg_7_background"};
const TypeName<BasketBack> basket_back_name{"mg_7_basket"};
const TypeName<BasketFront> basket_front_name{"mg_7_basket"};
const TypeName<NumberFigure> number_name{"mg_7_number"};

bool over_table(Vec2 point) {
    return std::ranges::any_of(table_patches,
                               [&](const Patch& patch) { return distance(point, patch.centre) <= patch.radius; });
}

class CrackingNuts;

class TableNut : public CarriedNut {
    OBJECT_TYPE(TableNut, CarriedNut, "mg_7_nut");

    explicit TableNut(CrackingNuts& level) : level_(&level) {}
    void on_create() override;
    void on_update() override;
    void on_press() override;
    void on_animation_end() override;

    void crack();
    void go_to_table() { fly(Flight::to_table, table_landing); }
    void go_to_basket() { fly(Flight::to_basket, basket_landing); }
    void go_back() { fly(Flight::back, home()); }

    bool on_table = false;
    bool cracked = false;
    bool placed = false;  // back in the basket at the end
    Vec2 table_slot;

protected:
    bool may_take() const override;
    // Let go for another nut, it flies home: no earlier flight's arrival may be counted again.
    void on_taken() override { flight_ = Flight::back; }
    void on_dropped(Vec2 finger) override;
    void on_arrived() override;
    Vec2 home() const override { return on_table ? table_slot : start_position; }

private:
    enum class Flight { to_table, to_basket, back };

    void fly(Flight flight, Vec2 target) {
        flight_ = flight;
        fly_to(target);
    }

    CrackingNuts* level_;
    Flight flight_ = Flight::back;
    PopIn pop_{1};
};

class Hammer : public Actor {
    OBJECT_TYPE(Hammer, Actor, "mg_7_hammer");

    explicit Hammer(CrackingNuts& level) : level_(&level) {}
    void on_create() override {
        set_sprite(slot("spr_hammer"));
        scale = uniform(hammer_scale);
    }
    void on_path_end() override;
    void on_animation_end() override;

    void strike(TableNut& nut);
    bool is_free() const { return !locked; }

    bool locked = true;
    int hits = 0;

private:
    CrackingNuts* level_;
    Ref<TableNut> target_;
    bool flying_out_ = false;
};

// She holds the chipmunk and watches. Presses on her go nowhere.
class WatchingSquirrel : public Touchable {
    OBJECT_TYPE(WatchingSquirrel, Touchable, "mg_7_squirrel");

    void on_create() override {
        set_sprite(slot("spr_squirrel"));
        dress_squirrel(*this);
        play("idle_with_burunduk_left");
    }
    bool awaits_touch() const override { return false; }
};

class CrackingNuts : public LevelController {
    OBJECT_TYPE(CrackingNuts, LevelController, "mg_7_control");

    CrackingNuts() : LevelController({.name = "level_7_nuts_heat", .ambient = Streamed::squirrels_home}) {}
    void on_idle() override;
    void on_update() override;

    void after_press(const TableNut& nut);
    void drop(TableNut& nut, Vec2 finger);
    void arrive_on_table(TableNut& nut);
    void arrive_in_basket(TableNut& nut);
    void nut_returned() { idle_hint_timer.start(hint_repeat); }
    void tap(TableNut& nut);
    void nut_struck();
    void hammer_back_up();
    void hammer_landed();

    enum class Stage { placing, cracking, putting_back };
    Stage stage = Stage::placing;

private:
    void start() override;
    void start_cracking();
    void open_putting_back();
    Vec2 placing_hint_start();
    void each_nut(const std::function<void(TableNut&)>& visit) {
        each<TableNut>([&](TableNut& nut) { visit(nut); });
    }

    int on_table_ = 0;
    bool ending_ = false;
    std::vector<double> uncracked_slots_{slots_from_left.begin(), slots_from_left.end()};
    std::vector<double> full_slots_;  // from the left, while nuts are put back
    Ref<Hammer> hammer_;
    Ref<NumberFigure> number_;
    Timer cracking_timer_{this, [this] {
                              stage = Stage::cracking;
                              play_voice("cg_2_3", then(&CrackingNuts::start_cracking), {.pause = voice_pause});
                          }};
};

void TableNut::on_create() {
    set_sprite(slot("nut"));
    scale = {};
}

void TableNut::on_update() {
    CarriedNut::on_update();
    pop_.update(scale);
}

void TableNut::on_press() {
    if (ignores_presses()) return;
    CarriedNut::on_press();
    if (level_->stage == CrackingNuts::Stage::cracking) level_->tap(*this);
    level_->after_press(*this);
}

bool TableNut::may_take() const {
    switch (level_->stage) {
        case CrackingNuts::Stage::placing: return !on_table;
        case CrackingNuts::Stage::cracking: return false;
        case CrackingNuts::Stage::putting_back: return !placed;
    }
    return false;
}

void TableNut::on_dropped(Vec2 finger) { level_->drop(*this, finger); }

void TableNut::on_arrived() {
    if (flight_ == Flight::to_table) return level_->arrive_on_table(*this);
    if (flight_ == Flight::to_basket) return level_->arrive_in_basket(*this);
    level_->nut_returned();
}

void TableNut::crack() {
    if (cracked || animation() == "action") return;
    cracked = true;
    play("action");
}

// Once open it stays open.
void TableNut::on_animation_end() {
    if (cracked && animation() == "action") set_sprite(slot("spr_nut_1"));
}

void Hammer::strike(TableNut& nut) {
    if (on_path() && animation() == "action") return;
    flying_out_ = true;
    locked = true;
    level_->stop_hints();
    target_ = &nut;
    start_path(Path::straight({position, nut.position + strike_offset}), CarriedNut::speed);
}

void Hammer::on_path_end() {
    if (!std::exchange(flying_out_, false)) return level_->hammer_landed();
    play("action");
    ++hits;
    play_sound(Streamed::hammer_strikes);
    if (target_) target_->crack();
    level_->nut_struck();
}

void Hammer::on_animation_end() {
    if (animation() != "action") return;
    play("idle");
    start_path(Path::straight({position, hammer_home}), CarriedNut::speed);
    level_->hammer_back_up();
}

void CrackingNuts::start() {
    create(backdrop_name, screen_centre, backdrop_depth, slot("spr_background"))->scale = uniform(backdrop_scale);
    create(basket_back_name, basket_place, basket_depth);
    hammer_ = create<Hammer>(hammer_home, hammer_depth, *this);
    create<WatchingSquirrel>(squirrel_place);
    std::vector<Vec2> spots{basket_spots.begin(), basket_spots.end()};
    random().shuffle(spots);
    for (const Vec2 spot : spots) create<TableNut>(spot, nut_depth, *this);
    create(basket_front_name, basket_place, front_depth);
    number_ = create(number_name, number_place, {}, 0, number_scale);
    // The nuts may be carried while she speaks.
    play_voice("cg_2_1", then([this] {
                   if (stage == Stage::placing) idle_hint_timer.start(first_hint);
               }),
               {.pause = voice_pause});
}

void CrackingNuts::on_idle() {
    switch (stage) {
        case Stage::placing:
            show_drag_hand({placing_hint_start(), placing_hint_to});
            idle_hint_timer.start(hint_repeat);
            break;
        case Stage::cracking:
            play_voice("cg_2_4");
            if (!uncracked_slots_.empty() && hammer_->is_free()) {
                show_tap_hand({uncracked_slots_.front(), table_y});
                idle_hint_timer.start(hint_repeat);
            }
            break;
        case Stage::putting_back:
            if (full_slots_.empty()) break;
            show_drag_hand({{full_slots_.front(), table_y}, putting_back_hint_to});
            idle_hint_timer.start(hint_repeat);
            break;
    }
}

// Once the middle nut is on the table, the hand takes the nearest that is still in the basket, or it would show
// a drag from an empty spot.
Vec2 CrackingNuts::placing_hint_start() {
    Vec2 start = placing_hint_from;
    double nearest = std::numeric_limits<double>::infinity();
    each_nut([&](const TableNut& nut) {
        const Vec2 over = nut.position + hand_over_nut;
        if (nut.on_table || distance(over, placing_hint_from) >= nearest) return;
        nearest = distance(over, placing_hint_from);
        start = over;
    });
    return start;
}

// Whatever a press did, the hints of carrying start afresh: from the drop of a nut taken, or now.
void CrackingNuts::after_press(const TableNut& nut) {
    destroy_all<DragHand>();
    if (stage == Stage::cracking) return;
    nut.is_held() ? idle_hint_timer.cancel() : idle_hint_timer.start(hint_repeat);
}

void CrackingNuts::drop(TableNut& nut, Vec2 finger) {
    const bool placing = stage == Stage::placing;
    if (placing ? over_table(nut.position) : basket_mouth.contains(finger)) {
        placing ? play_game_drop_success() : vibrate_in_pattern("0,45,20,20");
        (placing ? nut.on_table : nut.placed) = true;
        placing ? nut.go_to_table() : nut.go_to_basket();
        each_nut([](TableNut& other) { other.busy = true; });
    } else {
        play_game_drop_failure();
        nut.go_back();
    }
}

void CrackingNuts::arrive_on_table(TableNut& nut) {
    ++on_table_;
    play_voice(count_voice(on_table_));
    nut.table_slot = {landing_slots.at(on_table_ - 1), table_y};
    nut.position = nut.table_slot;
    number_->show(on_table_);
    report({"nuts_" + std::to_string(on_table_)});
    each_nut([](TableNut& other) { other.busy = false; });
    if (on_table_ < nut_count) return idle_hint_timer.start(hint_repeat);
    idle_hint_timer.cancel();
    cracking_timer_.start(pause_before_cracking);
}

void CrackingNuts::start_cracking() {
    play_voice(count_voice(1));
    number_->show(1);
    hammer_->locked = false;
    idle_hint_timer.start(hint_repeat);
}

// From the left, each in its turn.
void CrackingNuts::tap(TableNut& nut) {
    if (!hammer_->is_free()) return;
    if (nut.cracked || uncracked_slots_.empty() || !equal(nut.position.x, uncracked_slots_.front())) {
        play_sound(Streamed::wrong_answer);
        return;
    }
    play_sound(Streamed::right_answer);
    hammer_->strike(nut);
}

void CrackingNuts::nut_struck() {
    uncracked_slots_.erase(uncracked_slots_.begin());
    report({"heat_" + std::to_string(hammer_->hits)});
    if (uncracked_slots_.empty()) idle_hint_timer.cancel();
}

void CrackingNuts::hammer_back_up() {
    if (hammer_->hits != on_table_) return;
    stage = Stage::putting_back;
    each_nut([](TableNut& nut) { nut.touch_enabled = false; });
    play_voices({"cg_2_5", "cg_2_6"}, then(&CrackingNuts::open_putting_back));
}

void CrackingNuts::hammer_landed() {
    if (hammer_->hits >= 1 && hammer_->hits < nut_count) {
        play_voice(count_voice(hammer_->hits + 1));
        number_->show(hammer_->hits + 1);
        idle_hint_timer.start(next_nut_hint);
    }
    hammer_->locked = false;
}

void CrackingNuts::open_putting_back() {
    number_->show(0);
    full_slots_.assign(slots_from_left.begin(), slots_from_left.end());
    each_nut([](TableNut& nut) { nut.touch_enabled = true; });
    idle_hint_timer.start(putting_back_hint);
}

void CrackingNuts::arrive_in_basket(TableNut& nut) {
    const int returned = nut_count - on_table_ + 1;
    nut.position = nut.start_position;
    report({"match_" + std::to_string(returned)});
    play_sound(Streamed::nut_put_back);
    play_voice(count_voice(returned));
    --on_table_;
    number_->show(returned);
    std::erase_if(full_slots_, [&](double x) { return equal(x, nut.table_slot.x); });
    on_table_ > 0 ? idle_hint_timer.start(hint_repeat) : idle_hint_timer.cancel();
    each_nut([](TableNut& other) { other.busy = false; });
}

// The praise waits for the last count to be heard.
void CrackingNuts::on_update() {
    if (stage != Stage::putting_back || on_table_ > 0 || ending_ || exists<Voice>()) return;
    ending_ = true;
    praise(then(&CrackingNuts::finish), pause_after_praise);
}

}  // namespace

RoomScript cracking_nuts_room() { return controlled_by<CrackingNuts>(); }

}  // namespace tt
