/*
 * Animates the pieces on the table and reports what happens to them to the KitchenTable, which
 * each looks up when needed. A pile reaches its partner by a drop or by `join`, and the end of its
 * path destroys it and tells the table. `take` then starts the partner's "off" and "on"
 * animations, after which it is either free again or full and leaving. A product flies to its
 * notepad line and reports once its last animation ends. The animation and path ends drive these
 * sequences, so the names and order of the animations matter.
 */
#include "levels/arcade/merge/pieces.h"

#include <algorithm>
#include <cmath>

#include "levels/arcade/merge/recipes.h"

namespace tt {
namespace {

constexpr double pile_scale = 0.85;
constexpr double held_depth = -3;  // in front of every other pile
constexpr double join_speed = 20;
constexpr double join_reach = 190;  // farther piles come faster, up to twice as fast
constexpr double most_join_hurry = 2;
constexpr int frames_before_leaving = 5;
constexpr double partner_reach = 10;  // between the boxes of a pile let go and the one it joins

// The margins of a held pile: its sides, its top above its origin and its bottom below.
constexpr double side_margin = 90;
constexpr double top_margin = 150;
constexpr double bottom_margin = 50;
constexpr double corner_margin = 5;
constexpr double banner_guarded_left_of = 560;
constexpr double pile_bottom = 80;

constexpr double product_speed = 20;
constexpr double product_reach = 300;
constexpr double most_product_hurry = 3;
constexpr double product_end_scale = 0.3;

constexpr double stand_scale = 0.9;
constexpr double red_time = seconds(1);

SpriteRef pile_picture(const Actor& pile, int count) { return pile.slot("spr_num_" + std::to_string(count)); }

Rect grown(const Rect& box, double by) { return {box.left - by, box.top - by, box.right + by, box.bottom + by}; }

}  // namespace

IngredientPile::IngredientPile(std::string type, int count, int spot)
    : DragPiece({.speed = join_speed, .held_depth = held_depth}), type_(std::move(type)), count_(count), spot_(spot) {}

void IngredientPile::on_create() {
    scale = uniform(pile_scale);
    show_count();
    start_at_random_frame();
}

void IngredientPile::show_count() {
    set_sprite(pile_picture(*this, count_));
    set_skin(type_);
    play("idle");
}

void IngredientPile::appear() { play("on"); }

void IngredientPile::on_press() {
    const auto table = find<KitchenTable>();
    if (!table || !is_free() || is_travelling()) return;
    // The base press is passed on only in drag mode; with taps the table decides what a press
    // means.
    if (table->by_drag()) return DragPiece::on_press();
    table->pile_tapped(*this);
}

// `partner_` is set from the drop on, so a pile on its way into another cannot be picked up again.
bool IngredientPile::may_pick_up() const { return is_free() && !partner_ && DragPiece::may_pick_up(); }

void IngredientPile::on_picked_up() {
    if (const auto table = find<KitchenTable>()) table->stop_hints();
}

void IngredientPile::keep_in_sight() {
    const Rect& view = game().view;
    position.x = std::clamp(position.x, view.left + side_margin, view.right - side_margin);
    position.y = std::clamp(position.y, view.top + top_margin, view.bottom - bottom_margin);
    keep_off_corners(*this, {.margin = corner_margin, .extent = {.use_scale = true}});
    // The banner matters only left of 560. The pile's lower part is scaled with it: 80 at scale
    // 0.85 is 68.
    if (position.x < banner_guarded_left_of) keep_above_bottom_banner(*this, pile_bottom * scale.y);
}

// Of several piles near the drop, the last one looked at wins.
Ref<IngredientPile> IngredientPile::partner_near_drop(Ref<IngredientPile>* stranger) const {
    const std::optional<Rect> own_box = box();
    if (!own_box) return {};
    const Rect reach = grown(*own_box, partner_reach);
    Ref<IngredientPile> partner;
    each<IngredientPile>([&](IngredientPile& other) {
        const std::optional<Rect> other_box = other.box();
        // Travelling piles are passed over, since they are already on their way elsewhere.
        if (&other == this || other.is_travelling() || !other_box || !reach.overlaps(*other_box)) return;
        if (other.type_ == type_) {
            partner = &other;
        } else if (stranger) {
            *stranger = &other;
        }
    });
    return partner;
}

// Uses the same search as `on_dropped`, so the place a pile lands on belongs to the partner that
// it then joins.
std::optional<Vec2> IngredientPile::landing_place() const {
    const auto partner = partner_near_drop(nullptr);
    if (!partner) return std::nullopt;
    return partner->position;
}

void IngredientPile::on_dropped(bool hit) {
    const auto table = find<KitchenTable>();
    Ref<IngredientPile> stranger;
    const auto partner = partner_near_drop(&stranger);
    if (!table) return;
    // `stranger` is null when the pile was let go over nothing, which lets the table tell a wrong
    // match from a plain miss.
    if (!hit || !partner) return table->pile_dropped_astray(*this, stranger.get());
    partner_ = partner;
    partner_->busy_ = true;
    play_sound(Streamed::piles_merge);
    table->pile_dropped_on(*this, *partner_);
}

// The counterpart of a drop for piles that join without being dragged. It must set `partner_`, or
// `on_path_end` would take the path for an ordinary one and report nothing.
void IngredientPile::join(IngredientPile& partner) {
    partner_ = &partner;
    partner.busy_ = true;
    depth = held_depth;
    // Up to 190 away the speed stays 20; at 285 it is 20 * 1.5 = 30, and from 380 on it is 40.
    const double hurry = std::clamp(distance(position, partner.position) / join_reach, 1.0, most_join_hurry);
    follow_smooth_path(join_speed * hurry, {partner.position});
}

void IngredientPile::take(int more) {
    // The count is new at once but the picture still shows the old one until "off" ends, so
    // `busy_` holds through the change.
    count_ += more;
    busy_ = true;
    play("off");
}

void IngredientPile::on_path_end() {
    DragPiece::on_path_end();
    if (!partner_) return;
    const auto table = find<KitchenTable>();
    destroy();
    if (table) table->pile_arrived(*this, *partner_);
}

// "off" hides the old count and "on" shows the new; a full pile shows it once and goes.
void IngredientPile::on_animation_end() {
    const auto table = find<KitchenTable>();
    if (!table) return;
    if (animation() == "off") {
        if (!leaving_) {
            show_count();
            return play("on");
        }
        destroy();
        return table->pile_full(*this);
    }
    if (animation() != "on") return;
    // Only the exact number makes a pile full. With 6 needed, a 4 that takes 2 gets here after
    // "off" and "on", starts to leave and does not have `busy_` cleared; a 3 that takes 2 shows 5
    // and is free again. A pile that has just appeared is checked here too.
    if (count_ == table->needed(type_)) {
        leaving_ = true;
        leave_timer_.start(frames_before_leaving);
    } else {
        busy_ = false;
    }
    play("idle");
}

void IngredientPile::on_draw(Canvas& canvas) {
    DragPiece::on_draw(canvas);
    if (game().developer_aids()) draw_outline_box(canvas, Colour::hex(0xff0000));
}

void Product::on_create() {
    set_sprite(slot("spr_product"));
    set_skin(type_);
    play("action_on");
}

void Product::on_animation_end() {
    const std::string& name = animation();
    if (name == "start_idle_hight") return play("idle_hight");
    if (name == "action") {
        const auto table = find<KitchenTable>();
        destroy();
        if (table) table->product_arrived(*this);
        return;
    }
    // Only the end of "action_on" starts the flight; "start_idle_hight" and "idle_hight" then play
    // during it, and "action" after landing.
    if (name != "action_on") return;
    const auto table = find<KitchenTable>();
    if (!table) return;
    play("start_idle_hight");
    from_ = position;
    to_ = table->notepad_line(type_);
    // Within 300 the speed is 20; at 600 it is 40, and from 900 on it is 60.
    const double hurry = std::clamp(distance(from_, to_) / product_reach, 1.0, most_product_hurry);
    flying_ = true;
    follow_smooth_path(product_speed * hurry, {to_});
}

// It shrinks to the size of the notepad's pictures on the way.
void Product::on_update() {
    if (!flying_) return;
    const double whole = distance(from_, to_);
    // A product that starts on its line has no way to go, so its share is 1 and nothing is divided
    // by zero. Halfway there, the share of 0.5 gives a scale of 1 - 0.7 * 0.5 = 0.65.
    const double share = whole > 0 ? std::clamp(1 - distance(position, to_) / whole, 0.0, 1.0) : 1;
    scale = uniform(1 + (product_end_scale - 1) * share);
}

void Product::on_path_end() {
    flying_ = false;
    scale = uniform(product_end_scale);
    play("action");
}

void PileStand::on_create() {
    set_sprite(slot("spr_num_stand"));
    scale = uniform(stand_scale);
}

void PileStand::show_refused() {
    // Must come before the timer starts, because `set_tint` cancels `whiten_`.
    set_tint(red_tint);
    whiten_.start(red_time);
}

void PileStand::set_tint(Colour tint) {
    whiten_.cancel();
    colour = tint;
}

void MergePuff::on_create() {
    set_sprite(slot(finishing_ ? "spr_smoke_finish" : "spr_smoke"));
    play("idle");
}

void LessonArrow::on_create() {
    set_sprite(slot("spr_arrow"));
    scale = uniform(0);
}

// Slow near either end of its swing.
double LessonArrow::step(double share) const {
    constexpr double pace = 0.04;
    // The sine is near zero at shares 0 and 1, where the lower bound of 0.01 keeps the arrow
    // moving; at the middle the step is about 0.04.
    return std::clamp(pace * std::sin(0.1 + 3.0 * share), 0.01, 0.6);
}

void LessonArrow::on_update() {
    double size = scale.x;
    if (growing_) {
        size += step(size / largest);
        if (at_least(size, largest)) {
            size = largest;
            growing_ = false;
        }
    } else {
        size -= step(smallest_ / std::max(size, smallest_));
        if (!less(smallest_, size)) {
            size = smallest_;
            growing_ = true;
        }
        // An ordinary swing turns round at `smallest_`. Only when `smallest_` itself lies under
        // `gone_below` does the arrow shrink past that size and go.
        if (less(smallest_, gone_below) && less(size, gone_below)) return destroy();
    }
    scale = uniform(size);
}

}  // namespace tt
