/*
 * Runs three rounds of dragging, cutting and cooking in whichever kitchen it is given. Each round
 * starts in next_vegetable, which lays out the pieces and free slots. The pieces report back
 * through hooks: a drop is counted first, and its slot is struck off when the piece lands. The
 * last filled slot starts the knife, whose callbacks slice the pieces and send them to the pot,
 * and the end of the squirrel's cheer starts the next round.
 */
#include "levels/arcade/cooking/cooking.h"

#include <fmt/core.h>

#include <exception>

#include "core/overlays/fades.h"
#include "core/scenery/animations.h"
#include "levels/arcade/cooking/kitchen_things.h"
#include "levels/arcade/cooking/kitchens.h"
#include "levels/common/level_controller.h"

// The squirrel cooks. The child lays four pieces of each of three vegetables on the board, and counts them; the knife
// cuts them and they fly into her pot.
namespace tt {
namespace {

constexpr double controller_depth = 4;  // it draws the empty slots
// Used for the shelf and the board alike, so a round starts with as many slots as pieces.
constexpr int pieces_per_vegetable = 4;
// Kitchen::vegetables holds this many keys and vegetable_key indexes it unchecked, so the two must
// change together.
constexpr int vegetable_count = 3;
constexpr double shelf_depth = 6;
constexpr double pot_depth = 5;
constexpr double digit_depth = 6;
constexpr double digit_scale = 0.45;
constexpr double knife_depth = 3;
constexpr double squirrel_scale = 1.5;
constexpr int pot_skins = 3;

// The pieces rise out of the board and drop in from above the pot's rim, from the side that they come from.
constexpr double pot_mouth_height = 60;
constexpr double arc_height = 100;
constexpr double arc_side = 50;

constexpr double hint_delay = seconds(7);

const TypeName<Backdrop> scenery_name{"cooking_back"};

// The middles of four equal parts of a span.
std::array<double, pieces_per_vegetable> quarters(double left, double right) {
    // For the first kitchen's board, 80 to 666, part is 146.5 and the middles are 153.25, 299.75,
    // 446.25 and 592.75.
    std::array<double, pieces_per_vegetable> middles{};
    const double part = (right - left) / pieces_per_vegetable;
    for (int k = 0; k < pieces_per_vegetable; ++k) middles[k] = left + part / 2 + k * part;
    return middles;
}

bool contains_with_edges(const Rect& area, Vec2 point) {
    return !less(point.x, area.left) && !less(area.right, point.x) && !less(point.y, area.top) &&
           !less(area.bottom, point.y);
}

class Cooking : public LevelController {
    OBJECT_TYPE(Cooking, LevelController, "cooking_control");

    // The loops must not be empty, since the first one becomes the ambient sound. The kitchen is
    // kept by reference and has to outlive the controller, as the constant kitchens do.
    explicit Cooking(const Kitchen* kitchen)
        : LevelController({.name = "level_5_v0_10_5_cooking",
                           .ambient = kitchen->loops.front().sound,
                           .ambient_gain = kitchen->loops.front().gain}),
          kitchen_(*kitchen) {}

    void on_draw(Canvas& canvas) override {
        // Only slots still in free_slots_ are drawn, so a slot's picture goes as soon as fill_slot
        // strikes it off.
        for (const double x : free_slots_) canvas.draw(slot_picture_, {x, kitchen_.slot_y});
        if (!game().developer_aids()) return;
        canvas.outline_rect(kitchen_.board, {.colour = Colour::hex(0x0000ff)});
        each<Touchable>([&](Touchable& thing) { thing.draw_outline_box(canvas); });
    }

    void on_idle() override {
        std::vector<Ref<VegetablePiece>> waiting = all<VegetablePiece>();
        // The hand should start from a piece that lies still, so those being dragged or travelling
        // are left out.
        std::erase_if(waiting, [](const Ref<VegetablePiece>& piece) {
            return piece->stage() != DragPiece::Stage::resting || piece->on_path();
        });
        if (!waiting.empty()) {
            const auto piece = random().pick(waiting);
            // The dereference relies on a free slot being left while a piece waits; a round begins
            // with four of each.
            show_drag_hand({piece->position, *nearest_free_slot(piece->position)});
        }
        arm_hint();
    }

private:
    void start() override {
        depth = controller_depth;
        play_voices({"mg_cooking_1", "mg_cooking_2"});
        // Counting starts at 1 because loop 0 already plays as the ambient sound. Only the third
        // kitchen has a second loop.
        for (std::size_t loop = 1; loop < kitchen_.loops.size(); ++loop) {
            play_sound(kitchen_.loops[loop].sound, {.loop = true, .gain = kitchen_.loops[loop].gain});
        }
        // The scene comes first, because next_vegetable uses digit_ at once.
        set_the_scene();
        next_vegetable();
    }

    void set_the_scene() {
        for (const Kitchen::Scenery& scenery : kitchen_.scenery) {
            const auto thing = create(scenery_name, scenery.at, scenery.depth, slot(scenery.slot));
            thing->scale = uniform(scenery.scale);
        }
        pot_ = create(scenery_name, kitchen_.pot, pot_depth, slot("spr_pot"));
        pot_->scale = uniform(kitchen_.pot_scale);
        if (kitchen_.pot_has_skins) pot_->set_skin(fmt::format("saucepan_skin_{}", random().between(1, pot_skins)));
        squirrel_ = create<CookSquirrel>(kitchen_.squirrel, kitchen_.squirrel_depth);
        squirrel_->scale = uniform(squirrel_scale);
        digit_ = create<CountDigit>(kitchen_.digit, digit_depth);
        digit_->scale = uniform(digit_scale);
        knife_ = create<Knife>(kitchen_.knife, knife_depth);
    }

    // vegetable_ counts from 1, so this is valid only during a round: 1 in the first kitchen gives
    // "match_<carrot>".
    std::string vegetable_key() const { return fmt::format("match_<{}>", kitchen_.vegetables[vegetable_ - 1]); }

    void next_vegetable() {
        // The count starts at 0, so the first call opens round 1 and the fourth ends the level
        // without touching the board.
        if (++vegetable_ > vegetable_count) return finish();
        report({vegetable_key(), "start"});
        on_board_ = 0;
        const auto slots = quarters(kitchen_.board.left, kitchen_.board.right);
        free_slots_.assign(slots.begin(), slots.end());
        digit_->show(0);
        // The first round has no earlier one to fade from.
        if (vegetable_ > 1) snapshot_fade(game());

        // Old pieces must go before new ones are made, because slicing, flying and hinting act on
        // every VegetablePiece in the world.
        destroy_all<VegetablePiece>();
        const std::string picture = fmt::format("spr_vegetable_{}", vegetable_);
        slot_picture_ = slot(picture + "_slot");
        for (const double x : quarters(kitchen_.shelf_left, kitchen_.shelf_right)) {
            // A piece knows nothing of the board: it asks slot_for where it may land and leaves
            // counting, reports and hints to these hooks.
            create<VegetablePiece>({x, kitchen_.shelf_y}, shelf_depth, slot(picture),
                                   VegetablePiece::Hooks{
                                       .slot_for = [this](Vec2 at) { return slot_on_board(at); },
                                       .on_pick = then(&Actor::stop_hints),
                                       .on_hit = then(&Cooking::count_drop),
                                       .on_miss = then(&Cooking::note_miss),
                                       .on_slotted = [this](VegetablePiece& piece) { fill_slot(piece); },
                                       .on_return = then(&Cooking::arm_hint),
                                   });
        }
        arm_hint();
    }

    // No value, either off the board or with no slot left, means that the piece has nowhere to
    // land.
    std::optional<Vec2> slot_on_board(Vec2 at) const {
        if (!contains_with_edges(kitchen_.board, at)) return std::nullopt;
        return nearest_free_slot(at);
    }

    // Of equal distances, the leftmost wins.
    std::optional<Vec2> nearest_free_slot(Vec2 from) const {
        std::optional<Vec2> nearest;
        for (const double x : free_slots_) {
            const Vec2 slot{x, kitchen_.slot_y};
            if (!nearest || less(distance(from, slot), distance(from, *nearest))) nearest = slot;
        }
        return nearest;
    }

    // The count goes up before it is formatted, so the first drop reports success_<1>.
    void count_drop() { report({vegetable_key(), fmt::format("success_<{}>", ++on_board_)}); }

    // Names the piece that was being attempted: with two on the board, a miss reports fail_<3>.
    void note_miss() { report({vegetable_key(), fmt::format("fail_<{}>", on_board_ + 1)}); }

    void fill_slot(VegetablePiece& piece) {
        digit_->show(on_board_);
        // The piece's slot was taken from this list, so comparing x is enough to find it; all
        // slots share one y.
        std::erase_if(free_slots_, [&](double x) { return equal(x, piece.slot().x); });
        if (!free_slots_.empty()) return arm_hint();

        praise();
        // The board is full, so the pieces are locked before the knife starts and stay put until
        // they fly.
        each<VegetablePiece>([](VegetablePiece& each_piece) { each_piece.touch_enabled = false; });
        // slice runs partway through the knife's action and into_the_pot at its end, so the pieces
        // are already sliced when they leave.
        knife_->cut(then(&Cooking::slice), then(&Cooking::into_the_pot));
        report({vegetable_key(), "finish"});
    }

    void slice() {
        const SpriteRef sliced = slot(fmt::format("spr_vegetable_{}_sliced", vegetable_));
        each<VegetablePiece>([&](VegetablePiece& piece) { piece.set_sprite(sliced); });
    }

    void into_the_pot() {
        // y grows downwards, so subtracting moves up from the pot's position to its mouth.
        const Vec2 mouth = pot_->position - Vec2{0, pot_mouth_height};
        each<VegetablePiece>([&](VegetablePiece& piece) {
            // In the first kitchen the mouth is at (860, 340), so a piece at x 153.25 passes over
            // (810, 240). In the third the pot stands left of the board, and pieces pass over
            // (244, 239).
            const double side = piece.position.x < mouth.x ? -arc_side : arc_side;
            piece.fly_into_pot({mouth.x + side, mouth.y - arc_height}, mouth);
        });
        // The next round waits for the cheer to end, not for the pieces to land.
        squirrel_->cheer(then(&Cooking::next_vegetable));
    }

    void arm_hint() { idle_hint_timer.start(hint_delay); }

    const Kitchen& kitchen_;
    // Counts from 1 during play; 0 means that no round has begun.
    int vegetable_ = 0;
    int on_board_ = 0;  // dropped on the board; only one piece moves at a time, so it lies in its slot when counted
    std::vector<double> free_slots_;
    SpriteRef slot_picture_;
    Ref<Backdrop> pot_;
    Ref<CookSquirrel> squirrel_;
    Ref<CountDigit> digit_;
    Ref<Knife> knife_;
};

}  // namespace

// The first kitchen's controller stands in the room; the others make theirs.
RoomScript cooking_1_room() {
    // The controller draws at the kitchen's own coordinates, so it can stand off screen.
    return {.layout = [](Game& game) { game.create<Cooking>(off_screen, controller_depth, &kitchen_1); },
            .creation_code = [](Game& game) { set_up_game_room(game); }};
}

RoomScript cooking_2_room() { return controlled_by<Cooking>({}, &kitchen_2); }

RoomScript cooking_3_room() { return controlled_by<Cooking>({}, &kitchen_3); }

}  // namespace tt
