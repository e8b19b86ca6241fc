/*
 * Builds the ladder jigsaw: Ladder makes five hidden slots and a painted silhouette of the empty
 * ones, and throws a LoosePiece for each slot of the kind asked for. A slot's visibility is its
 * filled state, and the ladder's own visibility says whether pieces may be taken. A drop looks for
 * a fitting empty slot and remembers it while the piece flies there; landing fills it, repaints
 * the silhouette and sends home the pieces that are not yet at rest.
 */
#include "levels/numbers/nest/ladder.h"

#include <algorithm>

#include "core/utilities.h"

namespace tt {
namespace {

struct SlotPlan {
    const char* picture;
    LadderPiece kind;
    Vec2 corner;  // of its picture, from the ladder's position
    Vec2 rest_point;
};

constexpr SlotPlan slot_plans[] = {
    {"spr_g2_ld_f1", LadderPiece::frame, {-223, -361}, {80, 420}},
    {"spr_g2_ld_f2", LadderPiece::frame, {-303, -338}, {720, 420}},
    {"spr_g2_ld_st1", LadderPiece::step, {-230, -237}, {180, 420}},
    {"spr_g2_ld_st2", LadderPiece::step, {-179, -148}, {400, 380}},
    {"spr_g2_ld_st2", LadderPiece::step, {-279, -325}, {400, 450}},
};

// The silhouette lies between the steps and the frames, up and to the left of the ladder's position.
constexpr double slot_depth_gap = 0.1;
constexpr Vec2 silhouette_size{306, 380};
constexpr double silhouette_alpha = 0.32;

struct Toss {
    int least_turn;
    int most_turn;
    double resting_length;  // of its picture's longer side
    double speed;
};

constexpr Toss step_toss{.least_turn = 150, .most_turn = 210, .resting_length = 112, .speed = 13.6};
constexpr Toss frame_toss{.least_turn = 190, .most_turn = 280, .resting_length = 160, .speed = 24};
constexpr Vec2 thrown_from{260, 215};
constexpr int least_righting = 10;  // degrees a frame
constexpr int most_righting = 15;

constexpr double loose_depth = -2;
constexpr DragRules piece_rules{.speed = 22, .held_depth = -3, .banner = DragRules::Banner::top};
constexpr double growth = 0.08;
constexpr double drop_reach = 150;
constexpr double exact_reach = 40;  // under half the gap between two steps
constexpr double straggler_speed = 25;

}  // namespace

LoosePiece::LoosePiece(Ref<Ladder> ladder, Ref<LadderSlot> own_slot)
    : DragPiece(piece_rules), ladder_(std::move(ladder)), own_slot_(std::move(own_slot)) {}

void LoosePiece::on_create() {
    const Toss& toss = own_slot_->kind == LadderPiece::step ? step_toss : frame_toss;
    set_sprite(own_slot_->sprite());
    // Brings the longer side to resting_length: a step picture 224 wide gets 112 / 224 = 0.5. The
    // 1.0 keeps an empty size from dividing by zero.
    resting_scale_ = toss.resting_length / std::max({size().x, size().y, 1.0});
    scale = uniform(resting_scale_);
    angle = -random().between(toss.least_turn, toss.most_turn);
    start_position = own_slot_->rest_point;
    follow_smooth_path(toss.speed, {start_position});
}

void LoosePiece::on_update() {
    // The turn starts negative and rises to 0: a step's 150 to 210 degrees take between 150 / 15 =
    // 10 and 210 / 10 = 21 updates.
    if (angle < 0) angle = approach(angle, 0, random().between(least_righting, most_righting));
    const bool full_size = one_of(stage(), Stage::held, Stage::landing);
    scale = uniform(approach(scale.x, full_size ? 1 : resting_scale_, growth));
    Base::on_update();
}

Ref<LadderSlot> LoosePiece::slot_within(double reach) const {
    for (const auto& place : ladder_->slots()) {
        const bool fits = own_slot_->kind == LadderPiece::step ? place->kind == LadderPiece::step : place == own_slot_;
        if (fits && !place->is_filled() && at_most(distance(position, place->position), reach)) return place;
    }
    return {};
}

// The steps' slots are within reach of each other, so one that the child has clearly aimed at comes first.
Ref<LadderSlot> LoosePiece::slot_for_drop() const {
    const auto aimed_at = slot_within(exact_reach);
    return aimed_at ? aimed_at : slot_within(drop_reach);
}

bool LoosePiece::may_pick_up() const { return ladder_->has_begun() && Base::may_pick_up(); }

void LoosePiece::on_picked_up() {
    ladder_->when_piece_taken();
    play_sound(Sound::grab);
}

std::optional<Vec2> LoosePiece::landing_place() const {
    const auto place = slot_for_drop();
    return place ? std::optional(place->position) : std::nullopt;
}

void LoosePiece::on_dropped(bool hit) {
    // landing_place() gives just a point, so the slot is looked up again here and kept for
    // on_landed(). On a miss it is empty.
    target_ = slot_for_drop();
    ladder_->when_piece_dropped();
    hit ? play_drop_success() : play_drop_failure();
}

void LoosePiece::on_landed() {
    // Goes first, because fill() ends by sending home pieces that are away from their
    // start_position, and this one lies at its slot.
    destroy();
    ladder_->fill(*target_);
}

void Ladder::on_create() {
    colour = black;
    alpha = silhouette_alpha;
    for (const SlotPlan& plan : slot_plans) {
        const double slot_depth = depth + (plan.kind == LadderPiece::step ? -slot_depth_gap : slot_depth_gap);
        const auto place = create<LadderSlot>(position + plan.corner, slot_depth, plan.kind, plan.rest_point);
        place->set_sprite(slot(plan.picture));
        // The corner is the top left of the picture, while position is its middle: a 100 by 40
        // picture moves by (50, 20).
        place->position += place->size() / 2;
        slots_.push_back(place);
    }
    // The area reaches 306 to the left and 380 up from the ladder's position; a slot's picture has
    // to fit inside it to cast its whole shadow.
    silhouette_ = game().graphics.make_surface(Rect::at(position - silhouette_size, silhouette_size));
    paint_silhouette();
}

void Ladder::on_draw(Canvas& canvas) { canvas.draw(silhouette_, silhouette_.area().top_left(), look()); }

void Ladder::throw_down(LadderPiece kind) {
    for (const auto& place : slots_) {
        if (place->kind == kind) create<LoosePiece>(thrown_from, loose_depth, this, place);
    }
}

void Ladder::fill(LadderSlot& place) {
    // Comes first, because paint_silhouette() and pieces_placed() go by is_filled(), so the
    // callback below already finds this piece counted.
    place.visible = true;
    paint_silhouette();
    when_piece_placed();
    hurry_stragglers();
}

int Ladder::pieces_placed() const {
    return static_cast<int>(std::ranges::count_if(slots_, [](const auto& place) { return place->is_filled(); }));
}

void Ladder::paint_silhouette() {
    Canvas& canvas = game().graphics.canvas();
    const auto onto_silhouette = canvas.onto(silhouette_);
    // Wiped first, so that a slot filled since the last painting leaves no shadow.
    canvas.clear();
    for (const auto& place : slots_) {
        if (!place->is_filled()) place->safe_draw_self(canvas);
    }
}

// A quick child can place a step while the frames are still in the air.
void Ladder::hurry_stragglers() {
    bool any = false;
    each<LoosePiece>([&](LoosePiece& piece) {
        // Pieces lying at their place on the grass are left alone. The sound is played once,
        // however many are hurried.
        if (piece.position == piece.start_position) return;
        piece.send_home(straggler_speed);
        any = true;
    });
    if (any) play_sound(Sound::cans);
}

}  // namespace tt
