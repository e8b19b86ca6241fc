/*
 * Lets the child open a path of stones and then sends the number over it. A press goes from the
 * tile to VolcanoRescue::tap(), which holds the other tiles back for a moment and opens or sinks
 * the tapped one. An opened tile calls count_opened() when its animation ends, and once the whole
 * path has done so the number leaps out. From there the number moves itself from stage to stage by
 * animation ends, path ends and timers, and calls the scene back twice: for the way to walk and
 * for the closing of the bag.
 */
#include "levels/numbers/volcano/volcano.h"

#include <algorithm>

#include "core/scenery/animations.h"
#include "core/touch/touch.h"
#include "levels/numbers/common/rescue_scene.h"
#include "levels/numbers/common/stepping_field.h"

// Number 8 is stuck beside a field of lava. Some of the stones in it are safe: the child taps them open, the others
// sink, and once the whole path is open the number hops across it into the bag.
namespace tt {
namespace {

constexpr double backdrop_depth = 20;
constexpr double clouds_depth = 19;
constexpr double number_depth = -1;
constexpr double leaping_number_depth = -2;
constexpr BagPlace bag_place{.at = {951, 402}, .depth = -3};  // in front of the number, who sinks into it

// The tiles' spots, row by row.
constexpr Vec2 spots[field_rows][field_columns] = {
    {{310, 74}, {420, 78}, {534, 81}, {649, 79}, {759, 75}},
    {{301, 184}, {416, 186}, {530, 187}, {647, 189}, {764, 184}},
    {{294, 301}, {413, 301}, {535, 303}, {656, 301}, {771, 301}},
    {{286, 431}, {410, 433}, {533, 434}, {657, 432}, {782, 429}},
};
// The table is indexed without a check, so the cell has to lie within field_rows and
// field_columns.
Vec2 spot(Cell cell) { return spots[cell.row][cell.column]; }

constexpr double touches_open_after = seconds(2);
constexpr double others_wait_after_tap = 4;
constexpr double hint_after_tap = seconds(9);
constexpr double hint_repeat = seconds(8);
constexpr const char* sink_buzz = "0,20,40,40";
constexpr const char* open_buzz = "0,20,30,20";

// The number's way: onto a ledge of the near shore, over the path a little below the tiles' middles, to the far
// shore and into the bag.
constexpr Vec2 number_place{78, 395};
constexpr Vec2 ledge{144, 250};
constexpr Vec2 far_shore{924, 214};
constexpr Vec2 feet_below_spot{0, 26};
constexpr double step_off_shore = 30;
constexpr double leap_speed = 30;
constexpr double walk_speed = 7;
constexpr double bag_jump_speed = 20;
constexpr double crouches_for = 7;  // frames of "action_1"
constexpr double lands_for = 6;     // frames of "action_3"
constexpr double bag_shuts_after = 8;

// Smaller further back, so that the field seems to lie flat.
constexpr double far_scale = 0.4;
constexpr double near_scale = 1;

const TypeName<Backdrop> volcano_backdrop{"g8_background"};
const TypeName<Backdrop> volcano_clouds{"g8_clouds"};

// Goes through its animations in a fixed order: "action_0" on appearing, "idle" while it waits,
// "action_1" to crouch and leap, "action_2" over the stones, "action_3" on landing. The jump into
// the bag follows, and at its end the number destroys itself.
class VolcanoNumber : public Actor {
    OBJECT_TYPE(VolcanoNumber, Actor, "g8_number");

    void on_create() override {
        set_sprite(slot("spr_g8_number"));
        play("action_0");
        fit_to_height();
    }

    void on_end_update() override { fit_to_height(); }

    void on_animation_end() override {
        if (animation() == "action_0") return play("idle");
        if (animation() == "action_1") {
            // The scene answers when_out with a call to walk(), so the walk begins when the
            // crouching animation ends, not when the leap reaches the ledge.
            play("action_2");
            return when_out();
        }
        if (animation() == "action_3") hold_last_frame();
    }

    // Tells the paths apart by the two flags. If the leap to the ledge ends before the walk
    // begins, neither is set and nothing happens.
    void on_path_end() override {
        if (walking_) {
            // Cleared so that the end of the next path, the jump, reaches the other branch.
            walking_ = false;
            stop_sound(Sound::walk_on_tiles);
            play("action_3");
            bag_jump_timer_.start(lands_for);
        } else if (jumping_in_) {
            destroy();
        }
    }

    void leap_out() {
        play("action_1");
        leap_timer_.start(crouches_for);
    }

    void walk(const std::vector<Vec2>& way) {
        walking_ = true;
        // The sound loops until on_path_end() stops it.
        play_sound(Sound::walk_on_tiles, {.loop = true});
        follow_smooth_path(walk_speed, way);
    }

    Callback when_out;
    Callback when_jumping_in;

private:
    // Runs from 0.4 at the top of the room to 1 at ref_height, so halfway down the scale is 0.7.
    // It is set again each frame because position.y changes along the paths.
    void fit_to_height() { scale = uniform(lerp(far_scale, near_scale, position.y / ref_height)); }

    void leap() {
        play_sound(Sound::jump);
        // Nothing sets the depth back, so the number keeps it over the stones and into the bag,
        // which at -3 still covers it.
        depth = leaping_number_depth;
        start_path(Path::straight({position, ledge}), leap_speed);
    }

    void jump_into_bag() {
        play_sound(Sound::jump);
        jumping_in_ = true;
        // The bag has to exist by now; build_field() brings it together with the number.
        start_path(Path::straight({position, find<Bag>()->position}), bag_jump_speed);
        when_jumping_in();
    }

    bool walking_ = false;
    bool jumping_in_ = false;
    Timer leap_timer_{this, &VolcanoNumber::leap};
    Timer bag_jump_timer_{this, &VolcanoNumber::jump_into_bag};
};

class VolcanoRescue;

// A stone in the lava. One on the path opens and stays; any other sinks.
class VolcanoTile : public Touchable {
    OBJECT_TYPE(VolcanoTile, Touchable, "g8_tile");

    VolcanoTile(Ref<VolcanoRescue> scene, Cell cell, bool on_path)
        : cell(cell), on_path(on_path), scene_(std::move(scene)) {
        // Stays off until the scene's open_touches().
        touch_enabled = false;
    }

    void on_create() override {
        set_sprite(slot("spr_g8_tile"));
        // Skins are numbered from 1, so a cell index of 0 gets skin "1".
        set_skin(std::to_string(cell_index(cell) + 1));
        play("action_1");
        // "action_1" is the opening animation, stopped here at its start. open() needs only to let
        // it run.
        animation_speed = 0;
    }

    void on_press() override;
    void on_animation_end() override;

    // Once tapped it takes no more taps: a second one would count its column again.
    bool takes_taps() const { return !tapped && !busy; }
    void sink() {
        tapped = true;
        // Without this "action_2" would stand still too, and its end, which destroys the tile,
        // would not come.
        animation_speed = 1;
        play("action_2");
    }
    void open() {
        tapped = true;
        animation_speed = 1;
    }

    const Cell cell;
    const bool on_path;
    // A short block set by any accepted tap, whereas tapped is for good.
    bool busy = false;
    bool tapped = false;
    // Set when the opening animation has ended, so that the tile is counted once.
    bool opened = false;

private:
    Ref<VolcanoRescue> scene_;
};

class VolcanoRescue : public RescueScene {
    OBJECT_TYPE(VolcanoRescue, RescueScene, "g8_control");

    VolcanoRescue() : RescueScene({.number = 8, .end_delay = 30}) {}

    void on_idle() override {
        Ref<VolcanoTile> untapped;
        for (const auto& tile : tiles_) {
            // The last match wins, so the hand shows the untapped path tile that comes latest in
            // tiles_.
            if (tile && tile->on_path && !tile->tapped) untapped = tile;
        }
        if (untapped) show_tap_hand(untapped->position);
        idle_hint_timer.start(hint_repeat);
    }

    void tap(VolcanoTile& tile) {
        // Tested first, so that a refused tap neither stops the hints nor prolongs the block.
        if (!tile.takes_taps()) return;
        stop_hints();
        idle_hint_timer.start(hint_after_tap);
        // Of two fingers that press together only the first gets a tile, because the second finds
        // its own busy.
        for (const auto& other : tiles_) {
            if (other) other->busy = true;
        }
        last_tapped_ = &tile;
        release_timer_.start(others_wait_after_tap);
        tile.on_path ? open(tile) : sink(tile);
    }

    void count_opened() {
        // Counts finished animations, not taps, so the number waits until the last stone is fully
        // open. With a path of 6 cells the first five calls return here.
        if (++opened_ < std::ssize(path_)) return;
        stop_hints();
        for (const auto& tile : tiles_) {
            // Keeps the remaining stones from being tapped while the number crosses.
            if (tile) tile->touch_enabled = false;
        }
        number_->leap_out();
    }

private:
    void start() override {
        // Has to be chosen before build_field() runs, which marks the tiles by it.
        path_ = volcano_path(random());
        play_voices({"g8_volcane_1", "g8_volcane_2", "g8_volcane_3"}, then(&VolcanoRescue::wait_for_child));
        create(volcano_backdrop, screen_centre, backdrop_depth, slot("spr_g8_background"));
        create(volcano_clouds, screen_centre, clouds_depth, slot("spr_g8_clouds"));
        build_timer_.start(1);
        // This wait has to be longer than build_timer_'s, or open_touches() would find no tiles
        // and they would stay closed to touch.
        touch_timer_.start(touches_open_after);
    }

    void build_field() {
        play_sound(Sound::volcano_number_appears);
        play_sound(Sound::volcano);
        number_ = create<VolcanoNumber>(number_place, number_depth);
        // Both callbacks have to be set before leap_out(), since the number calls them without a
        // test.
        number_->when_out = then(&VolcanoRescue::walk_across);
        number_->when_jumping_in = then([this] { close_bag_after(bag_shuts_after); });
        bring_bag(bag_place);
        for (const Cell cell : cells_with_tiles()) {
            const bool on_path = std::ranges::find(path_, cell) != path_.end();
            tiles_.push_back(create<VolcanoTile>(spot(cell), {}, this, cell, on_path));
        }
    }

    void open_touches() {
        for (const auto& tile : tiles_) {
            if (tile) tile->touch_enabled = true;
        }
    }

    void wait_for_child() { idle_hint_timer.start(help_timer); }

    void release_others() {
        for (const auto& tile : tiles_) {
            // The tapped tile stays busy, which changes nothing for it as tapped already bars it.
            if (tile && tile.get() != last_tapped_) tile->busy = false;
        }
    }

    void sink(VolcanoTile& tile) {
        vibrate_in_pattern(sink_buzz);
        tile.sink();
        play_sound(Sound::wrong_tile);
    }

    void open(VolcanoTile& tile) {
        // Has to come before the search below, which would otherwise find this very tile untapped
        // and never call the column done.
        tile.open();
        const bool column_done = std::ranges::none_of(tiles_, [&](const Ref<VolcanoTile>& other) {
            return other && other->on_path && !other->tapped && other->cell.column == tile.cell.column;
        });
        if (column_done) {
            if (const auto completed = columns_.count(tile.cell.column)) {
                report({"open_row_" + std::to_string(*completed)});
            }
        }
        vibrate_in_pattern(open_buzz);
        play_sound(Sound::right_tile);
    }

    void walk_across() {
        praise();
        // The path has at least one cell here, since only a tile on it can open. If it began at
        // row 2, column 0, with its spot at {294, 301}, the way would start at {264, 327} and go
        // on to {294, 327}.
        std::vector<Vec2> way{spot(path_.front()) + feet_below_spot - Vec2{step_off_shore, 0}};
        for (const Cell cell : path_) way.push_back(spot(cell) + feet_below_spot);
        way.push_back(spot(path_.back()) + feet_below_spot + Vec2{step_off_shore, 0});
        way.push_back(far_shore);
        number_->walk(way);
    }

    FieldPath path_;
    // Sunk tiles keep their entry here, so each loop tests the Ref before using it.
    std::vector<Ref<VolcanoTile>> tiles_;
    // Only compared, never followed, so it may outlast the tile.
    const VolcanoTile* last_tapped_ = nullptr;
    ColumnTally columns_;
    int opened_ = 0;
    Ref<VolcanoNumber> number_;
    Timer build_timer_{this, &VolcanoRescue::build_field};
    Timer touch_timer_{this, &VolcanoRescue::open_touches};
    Timer release_timer_{this, &VolcanoRescue::release_others};
};

// Defined down here because it needs the whole of VolcanoRescue.
void VolcanoTile::on_press() { scene_->tap(*this); }

void VolcanoTile::on_animation_end() {
    if (animation() == "action_2") return destroy();
    if (opened) return;
    opened = true;
    hold_last_frame();
    scene_->count_opened();
}

}  // namespace

RoomScript volcano_room() { return controlled_by<VolcanoRescue>(); }

}  // namespace tt
