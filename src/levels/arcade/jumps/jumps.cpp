/*
 * Runs the level as a cycle of one jump at a time. offer_item() shows the spot and frees the
 * waiting item for dragging; its arrival calls jump(), the landing calls land(), and the spoken
 * count leads to after_count(). That either ends the level or lays out the next item and sets
 * scroll_left_, which on_update() works off through scroll() until offer_item() comes round again.
 * item_, placed_ and jump_number_ carry the state between these callbacks, and touch stays off
 * from the arrival until the next offer.
 */
#include "levels/arcade/jumps/jumps.h"

#include <fmt/core.h>

#include <exception>

#include "levels/arcade/common/scrolling_world.h"
#include "levels/arcade/jumps/stepping_item.h"
#include "levels/arcade/jumps/themes.h"
#include "levels/common/leaping_number.h"
#include "levels/common/level_controller.h"
#include "scene/room_change.h"

// Numbers 1 and 2 leapfrog over each other onto the things that the child lays ahead, two higher at each jump,
// until they are 9 and 10.
namespace tt {
namespace {

// The scenery's copies, by the name that they have in this room.
const TypeName<Backdrop> tile_name{"jumps_back"};

constexpr double controller_depth = 1;  // it draws the spot
constexpr double number_depth = 0;
constexpr double item_depth = 1;
constexpr Vec2 first_number_place{512, 256};
// Each number makes four of them: 1, 3, 5, 7, 9 and 2, 4, 6, 8, 10.
constexpr int jump_count = 8;

constexpr double items_wait_at_y = 265;
constexpr double waiting_x = ref_width - 129;
constexpr double step = LeapingNumber::step;
constexpr double forgotten_left_of = -512;

constexpr double first_hint_delay = seconds(5);
constexpr double repeated_hint_delay = seconds(7);
constexpr double hint_height = 40;  // above an item's origin: where the hand presses
constexpr double spot_fade_step = 0.05;
constexpr double reach = 70;
constexpr int pause_after_praise = 15;

class Jumps : public LevelController {
    OBJECT_TYPE(Jumps, LevelController, "jumps_control");

    // The theme's key becomes part of the level's name, as in
    // "level_13_v0_10_5_jumps_<rm_jumps_river>".
    explicit Jumps(const JumpsTheme* theme)
        : LevelController({.name = fmt::format("level_13_v0_10_5_jumps_<{}>", theme->key), .ambient = theme->ambient}),
          theme_(*theme) {}

    void on_update() override {
        if (spot_shown_) spot_alpha_ = approach(spot_alpha_, 1, spot_fade_step);
        if (scroll_left_ > 0) scroll();
    }

    void on_draw(Canvas& canvas) override {
        if (spot_shown_) canvas.draw(spot_image_, theme_.spot, {.alpha = spot_alpha_});
        if (spot_shown_ && game().developer_aids())
            canvas.outline_circle(theme_.spot, reach, {.colour = Colour::hex(0xff0000)});
    }

    void on_idle() override {
        // No hand while the item is held, on its way or already placed, when item_ is empty. The
        // timer starts again in either case, so the hint gets another chance.
        if (item_ && item_->stage() == DragPiece::Stage::resting && !item_->on_path()) {
            const Vec2 above{0, -hint_height};
            show_drag_hand({item_->position + above, theme_.spot + above});
        }
        idle_hint_timer.start(repeated_hint_delay);
    }

private:
    void start() override {
        depth = controller_depth;
        // A restart may come from another theme, whose pictures fill the same slots.
        for (const JumpsTheme& theme : jumps_themes()) release_resources(game(), theme.key);
        // Comes before the first slot() below, since the slots take their pictures from the loaded
        // theme.
        load_resources(game(), theme_.key);
        const SpriteRef figure = slot("spr_number");
        numbers_ = {
            create<LeapingNumber>(first_number_place, number_depth, 1, figure, first_number_place.y),
            create<LeapingNumber>(first_number_place + Vec2{step, 0}, number_depth, 2, figure, first_number_place.y)};
        // Has to precede make_item(), which hands spot_image_ to each item as its size while held.
        set_up_spot();
        play_voices({theme_.start_voices.begin(), theme_.start_voices.end()});
        scatter_decoration(*this, theme_);
        lay_out_world();
        for (const double x : theme_.placed_x) make_item({x, theme_.spot.y}, item_depth)->lie_flat();
        item_ = make_item({waiting_x, items_wait_at_y}, item_depth);
        prop_up_waiting_item(*this, item_->position);
        offer_item();
    }

    void set_up_spot() {
        spot_image_ = slot("spr_dummy_container");
        if (!spot_image_) return;
        const Vec2 size = spot_image_->size();
        // The origin lies in the middle, one pixel to the right, and four fifths of the way down,
        // so the picture stands on the spot rather than being centred on it.
        spot_image_->set_origin({size.x / 2 + 1, size.y * 0.8});
    }

    void lay_out_world() {
        std::vector<WrappingLayer> layers;
        for (const JumpsTheme::Layer& layer : theme_.layers) {
            layers.push_back({.picture = slot(layer.image),
                              .depth = layer.depth,
                              .back_picture = layer.back_image ? slot(layer.back_image) : SpriteRef{},
                              .width = layer.width,
                              .copies_named = &tile_name});
        }
        world_ = create<ScrollingWorld>({}, {}, std::move(layers));
    }

    Ref<SteppingItem> make_item(Vec2 at, double at_depth) {
        return create<SteppingItem>(at, at_depth, ItemRules{theme_.spot, spot_image_, theme_.bottom_margin},
                                    SteppingItem::Hooks{.on_pick = then(&Actor::stop_hints),
                                                        .on_arrival = then(&Jumps::jump),
                                                        .on_miss = then(&Jumps::note_miss),
                                                        .on_return = then(&Jumps::arm_first_hint)});
    }

    // The world stands: the next item may be dragged.
    void offer_item() {
        // The spot fades in afresh for each item, from 0 to 1 in about 20 updates.
        spot_shown_ = true;
        spot_alpha_ = 0;
        // Goes up here and not at the landing, so that it names the same jump in the reports of
        // misses, in jumper() and in the count.
        ++jump_number_;
        item_->touch_enabled = true;
        arm_first_hint();
    }

    void jump() {
        stop_hints();
        spot_shown_ = false;
        item_->touch_enabled = false;
        // With item_ empty no hint can point at the placed item, while placed_ keeps it for land()
        // to squash.
        placed_ = std::exchange(item_, {});
        jumper().leap(then(&Jumps::land));
        report({"jump", fmt::format("success_<{}>", jump_number_)});
    }

    // Odd jumps belong to the number that began as 1, even ones to the number that began as 2.
    LeapingNumber& jumper() const { return *numbers_[jump_number_ % 2 == 1 ? 0 : 1]; }

    void land() {
        play_landing_sound(*this, theme_);
        placed_->squash();
        play_voice(count_voice(jumper().shown()), then(&Jumps::after_count));
    }

    void after_count() {
        if (jump_number_ >= jump_count) return praise(then(&LevelController::finish), pause_after_praise);
        // Has to come before the scroll, which shifts positions. On the first jump the number goes
        // from 512 to 1028 with a step of 258, and the scroll takes it to 770 while the other
        // moves from 770 to 512: the opening layout with the roles swapped.
        jumper().stand_where_landed();
        scroll_left_ = step;
        // Made out on the right, half a step past the reference width. One step of scrolling
        // brings it to half a step inside, which is waiting_x when the step is 258.
        item_ = make_item({ref_width + step / 2, items_wait_at_y}, item_depth);
        item_->touch_enabled = false;
        // The item's home is where it will wait after the scroll, not where it is made.
        item_->start_position = {waiting_x, items_wait_at_y};
        prop_up_waiting_item(*this, item_->position);
    }

    // Moves the world, the items, the numbers and the decoration by one and the same shift, so
    // that they stay in register. What has gone far enough to the left is destroyed, except the
    // two numbers, which are needed to the end.
    void scroll() {
        const double shift = leapfrog_scroll_shift(scroll_left_);
        world_->scroll(shift);
        const auto move_left = [shift](Instance& thing) { thing.position.x -= shift; };
        each<SteppingItem>(move_left);
        each<LeapingNumber>(move_left);
        each<Decoration>(move_left);
        const auto forget_if_gone = [](Instance& thing) {
            if (thing.position.x < forgotten_left_of) thing.destroy();
        };
        each<SteppingItem>(forget_if_gone);
        each<Decoration>(forget_if_gone);
        scroll_left_ -= shift;
        // The next item is offered in the very update that finishes the scroll.
        if (scroll_left_ <= 0) offer_item();
    }

    void note_miss() { report({"jump", fmt::format("fail_<{}>", jump_number_)}); }
    void arm_first_hint() { idle_hint_timer.start(first_hint_delay); }

    // Refers into the static table of jumps_themes(), which outlives the level.
    const JumpsTheme& theme_;
    std::array<Ref<LeapingNumber>, 2> numbers_;
    Ref<ScrollingWorld> world_;
    Ref<SteppingItem> item_;    // to be dragged now
    Ref<SteppingItem> placed_;  // to be landed on
    SpriteRef spot_image_;
    bool spot_shown_ = false;
    double spot_alpha_ = 0;
    double scroll_left_ = 0;
    int jump_number_ = 0;
};

}  // namespace

RoomScript jumps_room() {
    return {.creation_code = [](Game& game) {
        set_up_game_room(game);
        const auto& themes = jumps_themes();
        // Both ends of the range can be drawn, hence the size less one.
        const int theme = game.random.between(0, static_cast<int>(themes.size()) - 1);
        game.create<Jumps>(off_screen, controller_depth, &themes[theme]);
    }};
}

}  // namespace tt
