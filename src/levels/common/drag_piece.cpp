/*
 * Moves a piece through its stages: a press takes it from resting to held, and letting go sends it
 * landing or returning along a path, whose end makes it placed or resting again. Subclasses decide
 * where it may land and react through the hooks. The stage is set before each path starts, since
 * on_path_end() tells the two flights apart by it alone.
 */
#include "levels/common/drag_piece.h"

#include "core/utilities.h"

namespace tt {

template <class Visit>
void DragPiece::each_of_its_type(Visit visit) const {
    game().world.each(type(), [&](Instance& piece) { visit(static_cast<DragPiece&>(piece)); });
}

bool DragPiece::may_pick_up() const {
    bool busy = false;
    each_of_its_type([&](const DragPiece& piece) { busy |= !one_of(piece.stage_, Stage::resting, Stage::placed); });
    // The visit covers this piece too, but a resting piece does not count as busy. With
    // one_at_a_time set, a piece in flight blocks the others as much as a held one.
    return stage_ == Stage::resting && !on_path() && !(busy && rules.one_at_a_time);
}

void DragPiece::on_press() {
    if (!may_pick_up()) return;
    each_of_its_type([](DragPiece& piece) {
        if (piece.stage_ == Stage::held) piece.send_home();
    });
    stage_ = Stage::held;
    grip_ = rules.keeps_grip ? position - finger_at : Vec2{};
    // value_or(depth) is read before the exchange, so without a held_depth the depth stays; the
    // old one is kept for on_path_end() to restore.
    rest_depth_ = std::exchange(depth, rules.held_depth.value_or(depth));
    on_picked_up();
}

void DragPiece::on_update() {
    if (stage_ != Stage::held) return;
    follow_finger();
    if (drops_itself()) let_go();
}

void DragPiece::follow_finger() {
    position = finger_at + grip_;
    keep_in_sight();
}

void DragPiece::keep_in_sight() {
    keep_in_view(*this, {.margin = rules.margin, .extent = {.use_scale = true}});
    keep_off_corners(*this, {.margin = rules.corner_margin, .extent = {.use_scale = true}});
    if (rules.banner == DragRules::Banner::top) keep_below_top_banner(*this);
    if (rules.banner == DragRules::Banner::bottom) keep_above_bottom_banner(*this);
}

void DragPiece::on_global_release() {
    if (stage_ != Stage::held) return;
    follow_finger();  // a flick may move and lift within one frame
    let_go();
}

void DragPiece::let_go() {
    const std::optional<Vec2> target = landing_place();
    if (target) {
        stage_ = Stage::landing;
        follow_smooth_path(rules.speed, {*target});
    } else {
        send_home(rules.return_speed);
    }
    on_dropped(target.has_value());
}

void DragPiece::send_home(std::optional<double> speed) {
    stage_ = Stage::returning;
    follow_smooth_path(speed.value_or(rules.speed), {start_position});
}

void DragPiece::on_path_end() {
    if (stage_ == Stage::landing) {
        stage_ = Stage::placed;
        depth = rest_depth_.value_or(depth);
        on_landed();
    } else if (stage_ == Stage::returning) {
        stage_ = Stage::resting;
        depth = rest_depth_.value_or(depth);
        ++drag_attempt;
        on_returned();
    }
}

}  // namespace tt
