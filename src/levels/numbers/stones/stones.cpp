/*
 * Runs the scene in which four stones are dragged onto four outlines in the water to make a path
 * for the number. ShoreRescue creates a PlaceRow that all the stones share, draws the outlines
 * still free in it and hints at a loose stone after a quiet spell. Each Stone reports back through
 * when_landed or when_returned, and both lead to the hint timer again. When the row is full, the
 * praise, the number's crossing and the bag's movements all start together.
 */
#include "levels/numbers/stones/stones.h"

#include "core/scenery/animations.h"
#include "levels/numbers/common/place_row.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 13 cannot cross the water. The child lays four stones from the shore into a path, and it hops across.
namespace tt {
namespace {

constexpr double back_image_depth = 10;
constexpr double water_depth = 1;
constexpr double reeds_depth = -3;  // in front of the number and the stones, but not of the one in hand
constexpr double outlines_depth = -2;
constexpr double number_depth = -2;
// Lower depths lie in front, so a placed stone is behind the number at -2, which can hop over it.
constexpr double placed_stone_depth = -1;
constexpr BagPlace bag_place{.at = {960, 256}, .depth = -3, .scale = 1};

struct StoneStart {
    Vec2 at;
    double depth;
};
// The index of a stone also chooses its skin and its outline: stone 0 wears "kamen_1" and uses
// "spr_g13_outline_0".
constexpr StoneStart stone_starts[] = {{{290, 175}, -1}, {{616, 177}, -1}, {{634, 408}, -2}, {{384, 426}, -2}};
// In the order in which they are tried.
const std::vector<Vec2> outlines{{672, 295}, {521, 295}, {370, 295}, {220, 295}};
// Neighbouring outlines are about 150 apart, a little less than two reaches. A stone at {596, 295}
// is 76 from the first and 75 from the second, and so within reach of both.
constexpr double reach = 80;
constexpr DragRules stone_rules{
    .speed = 20, .held_depth = -4, .banner = DragRules::Banner::top, .one_at_a_time = false};

constexpr double hint_repeat = seconds(7);
// Frames of the number's last animation.
constexpr double stretches_bag = 152;
// Counted from the same moment as stretches_bag, so the bag has 12 frames between the two.
constexpr double lands_in_bag = 164;

class ShoreNumber : public Actor {
    OBJECT_TYPE(ShoreNumber, Actor, "g3_game_13_number");

    void on_create() override {
        set_sprite(slot("spr_g13_number"));
        play("idle");
    }

    void on_animation_end() override {
        // The idle animation also ends here and needs nothing. After the crossing the number is
        // hidden, as it is now in the bag.
        if (animation() != "action") return;
        hold_last_frame();
        visible = false;
    }

    // Along the stones and into the bag.
    void hop_across() {
        play("action");
        play_sound(Sound::stranded_number_freed);
    }
};

// Each stone is one skin of one skeleton, and is touched, kept in view and fitted to its place by its outline.
class Stone : public RowPiece {
    OBJECT_TYPE(Stone, RowPiece, "g3_game_13_stone");

    Stone(Ref<Actor> scene, Ref<PlaceRow> row, int index)
        : RowPiece(stone_rules, std::move(scene), std::move(row), reach), index_(index) {}

    void on_create() override {
        set_sprite(slot("spr_g13_stone"));
        set_skin("kamen_" + std::to_string(index_ + 1));
        play("action_2");
        // The stones share one animation, and different starting frames keep them from moving in
        // step.
        start_at_random_frame(true);
        // Used by keep_in_sight() in place of the skeleton's own sprite.
        mask = slot("spr_g13_outline_" + std::to_string(index_));
    }

    // Picks the animation by state, so the "action" played by settle() leads to "idle_2" on the
    // path and back to "action_2" on the shore.
    void on_animation_end() override { play(is_placed() ? "idle_2" : "action_2"); }

private:
    void on_picked_up() override {
        Base::on_picked_up();
        play("idle");
    }

    void keep_in_sight() override {
        // All limits are applied in turn, and the one for the banner comes last, so it has the
        // final say on the position.
        keep_in_view(*this, {.margin = rules.margin, .extent = {.sprite = mask}});
        keep_off_corners(*this, {.margin = rules.corner_margin, .extent = {.sprite = mask}});
        keep_below_top_banner(*this);
    }

    void on_landed() override {
        settle(placed_stone_depth);
        Base::on_landed();
    }

    void on_returned() override {
        // Passes the current depth, so a stone that missed is not put at the depth of a placed
        // one.
        settle(depth);
        Base::on_returned();
    }

    void settle(double at_depth) {
        depth = at_depth;
        play("action");
    }

    int index_;
};

const TypeName<Backdrop> shore_backdrop{"g_background"};

class ShoreRescue : public RescueScene {
    OBJECT_TYPE(ShoreRescue, RescueScene, "g3_game_13_control");

    ShoreRescue() : RescueScene({.number = 13, .pings_completion = false, .end_delay = 35}) {}

    void on_idle() override {
        std::vector<Ref<Stone>> loose;
        for (const auto& stone : stones_) {
            // Stones that already have a place are left out, so the hint starts from one that
            // still has to be moved.
            if (stone && !stone->place()) loose.push_back(stone);
        }
        if (!loose.empty()) {
            // The upper bound is the last index. With no loose stones it would be -1, hence the
            // check before it.
            const auto& stone = loose[random().between(0, static_cast<int>(loose.size()) - 1)];
            if (const auto place = row_->nearest_free(stone->position)) {
                show_drag_hand({stone->position, row_->point(*place)});
            }
        }
        wait_for_child();
    }

    void on_draw(Canvas& canvas) override {
        // row_ is used unchecked, so start() has to lay out the stones before the first draw.
        for (int place = 0; place < row_->size(); ++place) {
            if (!row_->is_filled(place)) canvas.draw(outline_, row_->point(place));
        }
    }

private:
    void start() override {
        // The hint timer first starts when the three lines have been spoken, unless a stone lands
        // or returns earlier.
        play_voices({"g13_shore_1", "g13_shore_2", "g13_shore_3"}, then(&ShoreRescue::wait_for_child));
        play_sound(Sound::meadow, {.loop = true});
        // The scene draws the outlines itself, so it needs to be visible and at a depth in front
        // of the water.
        depth = outlines_depth;
        visible = true;
        outline_ = slot("spr_g13_outline_2");
        create(shore_backdrop, screen_centre, water_depth, slot("spr_g13_background"));
        create(shore_backdrop, screen_centre, back_image_depth, slot("spr_g13_back_image"));
        create(shore_backdrop, screen_centre, reeds_depth, slot("spr_g13_lilly"));
        lay_out_stones();
        number_ = create<ShoreNumber>(screen_centre, number_depth);
        bring_bag(bag_place, {.rustle = Rustle::never});
    }

    void lay_out_stones() {
        // The row must exist before the stones, which each receive a reference to it.
        row_ = create<PlaceRow>({}, {}, outlines);
        for (int index = 0; index < std::ssize(stone_starts); ++index) {
            const auto& [at, start_depth] = stone_starts[index];
            auto stone = create<Stone>(at, start_depth, this, row_, index);
            stone->when_landed = then(&ShoreRescue::count_stone);
            stone->when_returned = then(&ShoreRescue::wait_for_child);
            stones_.push_back(stone);
        }
    }

    void count_stone() {
        // The angle brackets are part of the reported text, with the number of filled places
        // between them.
        report({"match_item_<" + std::to_string(row_->filled()) + ">"});
        // Stones one to three only start the wait for the next hint. The fourth fills the row,
        // goes on to the ending and leaves the timer alone.
        if (row_->filled() < row_->size()) return wait_for_child();

        praise();
        number_->hop_across();
        // Both delays are frames of the number's "action", so they are set right after
        // hop_across() starts it.
        bag()->open_after(stretches_bag);
        close_bag_after(lands_in_bag);
    }

    void wait_for_child() { idle_hint_timer.start(hint_repeat); }

    Ref<PlaceRow> row_;
    std::vector<Ref<Stone>> stones_;
    Ref<ShoreNumber> number_;
    SpriteRef outline_;
};

}  // namespace

RoomScript stones_room() { return controlled_by<ShoreRescue>(); }

}  // namespace tt
