/*
 * Runs a room in which a number drops underground and waits while the child uncovers a tunnel,
 * then walks it. MoleRescue lays out the earth, picks the path and keeps the counts of blocks dug
 * and steps walked; TunnelNumber moves one straight leg at a time and reacts at the end of it.
 * Landing makes the blocks touchable, the last path block dug starts the walk, and after that each
 * finished step asks walk_on() for the next until the tunnel ends. The number's callbacks must be
 * set before its first leg is over.
 */
#include "levels/numbers/mole/mole.h"

#include <algorithm>

#include "core/scenery/animations.h"
#include "core/touch/touch.h"
#include "core/view/camera.h"
#include "levels/numbers/common/rescue_scene.h"
#include "levels/numbers/common/stepping_field.h"

// Number 18 falls down a hole and lands beside a wall of earth. The child digs a tunnel through it, block by block,
// and the number walks through, past the mole, into the bag.
namespace tt {
namespace {

constexpr double sky_depth = 10;
constexpr double backdrop_depth = 8;
constexpr double block_depth = 7;
// Larger depths lie further back: a tapped block moves from 7 to 1, in front of the other earth
// yet behind the number at -2.
constexpr double crumbling_block_depth = 1;
constexpr double passed_block_depth = -1;
constexpr double mole_depth = -1;
constexpr double number_depth = -2;
constexpr double number_behind_bag_depth = 0;  // so that it sinks into the bag from behind
constexpr BagPlace bag_place{.at = {1500, 540}, .depth = -1};

// The earth: a grid over the rectangle from (310, 70) to (910, 560).
constexpr Vec2 field_corner{310, 70};
constexpr Vec2 cell_size{120, 122.5};
// The half puts the point in the middle of the cell: column 4, row 3 gives 310 + 540 = 850 and 70
// + 428.75 = 498.75.
Vec2 centre_of(Cell cell) {
    return field_corner + Vec2{(cell.column + 0.5) * cell_size.x, (cell.row + 0.5) * cell_size.y};
}
constexpr double feet_below_centre = 45;

constexpr double backdrop_middle_y = 344;
constexpr Vec2 surface_view{512, -104};
constexpr double underground_view_y = 316;
constexpr double camera_smoothing = 10;
constexpr Vec2 follow_offset{0, -100};

constexpr Vec2 number_start{-50, 0};
constexpr Vec2 hole{250, 0};
constexpr Vec2 landing{235, 555};
constexpr Vec2 before_mole{1100, 540};
constexpr Vec2 mole_place{1280, 540};
constexpr double walk_speed = 8;
constexpr double fall_speed = 32;
constexpr double mole_pops_up_after = 10;
// Shared by the number's own timer and the bag's closing, so that both happen together.
constexpr double in_bag_after = 14;  // frames of "action_5", when the bag shuts

constexpr int praise_pause = 15;
constexpr const char* dig_buzz = "0,20,30,20";
constexpr double developer_mark = 5;

const TypeName<Backdrop> earth_backdrop{"g_background"};

class TunnelNumber : public Actor {
    OBJECT_TYPE(TunnelNumber, Actor, "g8_game_18_number");

    // Names the leg under way, so that on_path_end() knows what has just finished: fall_in is the
    // walk to the hole, origin the fall, maze a step of the tunnel, mole and bag the last two
    // walks.
    enum class State { fall_in, origin, maze, mole, bag };

    void on_create() override {
        set_sprite(slot("spr_g18_number"));
        play("action_1");
        walk_to(hole);
    }

    void on_destroy() override { stop_sound(Sound::walk_on_tiles); }

    void on_animation_end() override {
        if (animation() == "action_9") play("action_1");
        if (animation() == "action_5") destroy();
    }

    void on_path_end() override {
        switch (state_) {
            case State::fall_in: return fall();
            case State::origin: return land();
            case State::maze: return when_step_done();
            case State::mole: return pass_mole();
            case State::bag: return jump_into_bag();
        }
    }

    // One step of the tunnel; the first four have their own gait.
    void step_to(Vec2 point, int step) {
        static constexpr const char* gaits[] = {"action_1", "action_2", "action_3", "action_4"};
        state_ = State::maze;
        // From the fifth step on nothing new is played, so "action_4" carries on.
        if (step < std::ssize(gaits)) play(gaits[step]);
        walk_to(point);
    }

    void walk_out() {
        state_ = State::mole;
        depth = number_behind_bag_depth;
        walk_to(before_mole);
    }

    Callback when_falling;
    Callback when_landed;
    Callback when_step_done;
    Callback when_passing_mole;
    Callback when_at_bag;

private:
    void walk_to(Vec2 point) {
        // Called for each walking leg; the test keeps one loop running through them instead of
        // starting another on top.
        if (!effect_is_playing(Sound::walk_on_tiles)) play_sound(Sound::walk_on_tiles, {.loop = true});
        start_path(Path::straight({position, point}), walk_speed);
    }

    void fall() {
        play_sound(Sound::volcano_number_appears);
        stop_sound(Sound::walk_on_tiles);
        play("action_0");
        start_path(Path::straight({position, landing}), fall_speed);
        state_ = State::origin;
        when_falling();
    }

    void land() {
        play("idle_2");
        when_landed();
    }

    void pass_mole() {
        state_ = State::bag;
        when_passing_mole();
        play("action_9");
        walk_to(bag_place.at);
    }

    void jump_into_bag() {
        stop_sound(Sound::walk_on_tiles);
        play_sound(Sound::jump);
        play("action_5");
        gone_timer_.start(in_bag_after);
        when_at_bag();
    }

    State state_ = State::fall_in;
    Timer gone_timer_{this, [this] { destroy(); }};
};

class Mole : public Touchable {
    OBJECT_TYPE(Mole, Touchable, "g8_game_18_mole");

    explicit Mole(Ref<RescueScene> scene) : scene_(std::move(scene)) {}

    void on_create() override {
        set_sprite(slot("spr_g18_mole"));
        play("idle");
    }
    void on_press() override { scene_->report({"tap_mole"}); }
    void on_animation_end() override {
        if (animation() == "action_2") play("idle_2");
    }

    void pop_up() { pop_timer_.start(mole_pops_up_after); }

private:
    Ref<RescueScene> scene_;
    Timer pop_timer_{this, [this] { play("action_2"); }};
};

class MoleRescue;

// A block of earth. One on the path is dug open and stays until the number passes; any other crumbles away.
class EarthBlock : public Touchable {
    OBJECT_TYPE(EarthBlock, Touchable, "g8_game_18_tile");

    EarthBlock(Ref<MoleRescue> scene, Cell cell) : cell(cell), scene_(std::move(scene)) { touch_enabled = false; }

    void on_create() override {
        set_sprite(slot("spr_g18_tile"));
        set_skin(std::to_string(cell_index(cell) + 1));
        play("idle");
    }
    void on_press() override;
    void on_animation_end() override;
    void on_draw(Canvas& canvas) override {
        Base::on_draw(canvas);
        if (game().developer_aids() && on_path)
            canvas.fill_circle(position, developer_mark, {.colour = Colour::hex(0x2fb84a)});
    }

    // Called as the number sets out for this block. The end of "action_3" then destroys it, the
    // one way a path block goes during play.
    void taken_away() {
        depth = passed_block_depth;
        play("action_3");
    }

    const Cell cell;
    bool on_path = false;
    // Set on the first tap, and on the blocks left over once the tunnel is dug; a busy block takes
    // no more taps and gets no hint.
    bool busy = false;

private:
    Ref<MoleRescue> scene_;
};

class MoleRescue : public RescueScene {
    OBJECT_TYPE(MoleRescue, RescueScene, "g8_game_18_control");

    MoleRescue() : RescueScene({.number = 18, .pings_completion = false, .end_delay = seconds(1)}) {}

    void on_idle() override {
        // The search follows walking order, so the hand points to the first path block not yet
        // dug. When none is left, no hand is shown.
        const auto next =
            std::ranges::find_if(tunnel_, [](const Ref<EarthBlock>& block) { return block && !block->busy; });
        if (next != tunnel_.end()) show_tap_hand((*next)->position);
        idle_hint_timer.start(help_timer);
    }

    void on_draw(Canvas& canvas) override { canvas.draw_stretched(slot("spr_g18_sky"), game().view); }

    void dig(EarthBlock& block) {
        stop_hints();
        if (const auto column = columns_.count(block.cell.column)) report({"open_row_" + std::to_string(*column)});
        // The busy flag lets a block in here once, so dug_ counts different blocks. With seven in
        // the tunnel, calls one to six restart the hint timer and the seventh goes on to the
        // praise.
        if (++dug_ < std::ssize(tunnel_)) return idle_hint_timer.start(help_timer);
        for (const auto& other : blocks_) {
            if (other) other->busy = true;
        }
        praise(then(&MoleRescue::walk_on), praise_pause);
    }

private:
    void start() override {
        // The scene draws the sky itself, so it has to be visible and lie behind the backdrops at
        // 8.
        depth = sky_depth;
        visible = true;
        play_voices({"g18_mole_1", "g18_mole_2"}, then([this] { idle_hint_timer.start(help_timer); }));
        // Comes before aim_camera(), which needs both the right edge and the bottom_edge_ that is
        // set in there.
        const double right_edge = lay_out_earth();
        number_ = create<TunnelNumber>(number_start, number_depth);
        // camera_ and mole_ are still empty here; the callbacks read them when they run, after
        // start() has filled them in.
        number_->when_falling = then([this] { camera_->target.y = underground_view_y; });
        number_->when_landed = then(&MoleRescue::open_blocks);
        number_->when_step_done = then(&MoleRescue::walk_on);
        number_->when_passing_mole = then([this] { mole_->pop_up(); });
        number_->when_at_bag = then([this] { close_bag_after(in_bag_after); });
        mole_ = create<Mole>(mole_place, mole_depth, this);
        place_bag(bag_place);
        aim_camera(right_edge);
        dig_field();
    }

    // Two pictures side by side from x 0; answers where they end.
    double lay_out_earth() {
        const SpriteRef first = slot("spr_g18_bg1");
        const SpriteRef second = slot("spr_g18_bg2");
        // A missing picture counts as size 0. With widths of 1000 and 800 the centres are at 500
        // and 1400 and the answer is 1800.
        const Vec2 first_size = first ? first->size() : Vec2{};
        const Vec2 second_size = second ? second->size() : Vec2{};
        create(earth_backdrop, {first_size.x / 2, backdrop_middle_y}, backdrop_depth, first);
        create(earth_backdrop, {first_size.x + second_size.x / 2, backdrop_middle_y}, backdrop_depth, second);
        bottom_edge_ = backdrop_middle_y + first_size.y / 2;
        return first_size.x + second_size.x;
    }

    void aim_camera(double right_edge) {
        const double half_height = (fit().view_y2 - fit().view_y) / 2;
        // The top border is half a view above surface_view, so the opening view just fits: with a
        // view 768 high it is -104 - 384 = -488.
        const Rect borders{0, surface_view.y - half_height, right_edge, bottom_edge_};
        camera_ = start_camera(game(), surface_view, {.width = ref_width, .borders = borders});
        camera_->closing_share = camera_smoothing;
    }

    void dig_field() {
        for (const Cell cell : cells_with_tiles()) {
            blocks_.push_back(create<EarthBlock>(centre_of(cell), block_depth, this, cell));
        }
        // Path cells must be among those given by cells_with_tiles(), as the block found is used
        // directly. tunnel_ and blocks_ share the same blocks.
        for (const Cell cell : tunnel_path(random())) {
            const auto block =
                *std::ranges::find_if(blocks_, [&](const Ref<EarthBlock>& b) { return b->cell == cell; });
            block->on_path = true;
            tunnel_.push_back(block);
        }
    }

    void open_blocks() {
        for (const auto& block : blocks_) {
            if (block) block->touch_enabled = true;
        }
    }

    void walk_on() {
        // walked_ starts at -1, so the first call, after the praise, takes tunnel_[0]. With seven
        // blocks the eighth call finds none left and sends the number out.
        if (++walked_ < std::ssize(tunnel_)) {
            const auto& block = tunnel_[walked_];
            number_->step_to(block->position + Vec2{0, feet_below_centre}, walked_);
            block->taken_away();
            camera_->follow(number_);
            camera_->target_offset = follow_offset;
        } else {
            number_->walk_out();
        }
    }

    std::vector<Ref<EarthBlock>> blocks_;
    std::vector<Ref<EarthBlock>> tunnel_;  // in walking order
    ColumnTally columns_;
    int dug_ = 0;
    int walked_ = -1;
    double bottom_edge_ = 0;
    Ref<TunnelNumber> number_;
    Ref<Mole> mole_;
    Ref<Camera> camera_;
};

void EarthBlock::on_press() {
    if (busy) return;
    busy = true;
    depth = crumbling_block_depth;
    // A wrong block does not reach dig(): it adds nothing to the count and leaves the hint timer
    // as it was.
    if (!on_path) {
        play_sound(Sound::wrong_tile);
        return play("action_1");
    }
    vibrate_in_pattern(dig_buzz);
    play_sound(Sound::right_tile);
    play("action_2");
    scene_->dig(*this);
}

void EarthBlock::on_animation_end() {
    if (animation() == "action_1" || animation() == "action_3") return destroy();
    if (animation() == "action_2") {
        // A dug block goes back among the earth and stays, since walk_on() still needs its
        // position.
        depth = block_depth;
        play("idle_2");
    }
}

}  // namespace

RoomScript mole_room() { return controlled_by<MoleRescue>(); }

}  // namespace tt
