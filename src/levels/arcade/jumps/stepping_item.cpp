/*
 * Adds to the dragged piece where it may land, how far it may be taken and what a drop sounds
 * like. The outcome goes to the level through the hooks: a miss at the drop, an arrival once the
 * item has landed.
 */
#include "levels/arcade/jumps/stepping_item.h"

namespace tt {
namespace {

constexpr DragRules item_drag{.speed = 35, .held_depth = -2, .corner_margin = 50};
constexpr double reach = 70;
constexpr double top_margin = 120;
constexpr double side_margin = 10;
constexpr double banner_free_x = 560;  // to the right of this no banner can show
constexpr const char* miss_vibration = "0,30,20,30";

}  // namespace

SteppingItem::SteppingItem(ItemRules rules, Hooks hooks)
    : DragPiece(item_drag), rules_(std::move(rules)), hooks_(std::move(hooks)) {}

void SteppingItem::on_create() {
    set_sprite(slot("spr_dummy_item"));
    play("idle");
}

void SteppingItem::on_animation_end() {
    // Keeps a squashed item squashed.
    if (animation() == "action") hold_last_frame();
}

void SteppingItem::lie_flat() {
    touch_enabled = false;
    // Skips to the end of the squashing, so the item looks stood on from the start.
    play("action");
    hold_last_frame();
}

// Closer than 70 to the spot counts as a hit and gives the spot itself, so the item snaps to it;
// farther off there is no landing place.
std::optional<Vec2> SteppingItem::landing_place() const {
    return less(distance(position, rules_.spot), reach) ? std::optional(rules_.spot) : std::nullopt;
}

void SteppingItem::keep_in_sight() {
    // Without a spot picture the item counts as having no width.
    const double half_width = rules_.spot_image ? rules_.spot_image->size().x * scale.x / 2 : 0;
    const auto& view = fit();
    position.x =
        std::clamp(position.x, view.view_x + side_margin + half_width, view.view_x2 - side_margin - half_width);
    position.y = std::clamp(position.y, view.view_y + top_margin, view.view_y2 - rules_.bottom_margin);
    keep_off_corners(*this,
                     {.margin = rules.corner_margin, .extent = {.sprite = rules_.spot_image, .use_scale = true}});
    if (position.x < banner_free_x) keep_above_bottom_banner(*this, rules_.bottom_margin);
}

void SteppingItem::on_dropped(bool hit) {
    if (hit) return play_game_drop_success();
    hooks_.on_miss();
    vibrate_in_pattern(miss_vibration);
    // Quick misses in a row don't pile up the complaint.
    if (!audio().is_playing(complaint_)) complaint_ = play_sound(Streamed::item_complains);
}

}  // namespace tt
