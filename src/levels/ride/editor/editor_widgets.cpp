/*
 * Holds the road editor's controls: the anchors that shape the road, the click that makes them,
 * the plus and minus buttons, the mini map and the sky. They keep no track of their own but find
 * the RoadEditor, ask it to change or recompute the road, and read its track for drawing. The
 * editor or the camera may be absent, so the controls that use them test for that first. The mini
 * map works both ways: a finger on it sets the camera's target, and its line is drawn from the
 * camera's position.
 */
#include "levels/ride/editor/editor_widgets.h"

#include <fmt/format.h>

#include <cmath>

#include "core/text/text.h"
#include "core/view/camera.h"
#include "levels/ride/editor/road_editor.h"

namespace tt {
namespace {

constexpr double drag_recompute = seconds(0.5);
constexpr Colour anchor_orange{240, 120, 30};
constexpr Colour anchor_ring{255, 255, 255};
constexpr double anchor_ring_width = 4;
constexpr double stem_length = 26;  // a pin's stem, pointing at the height it holds

constexpr double button_scale = 0.5;
constexpr Colour sign_red{255, 0, 0};
constexpr double sign_reach = 0.25;  // of the picture's height, from its middle
constexpr double sign_width = 4;
constexpr double label_size = 18;
constexpr double label_gap = 8;

constexpr Vec2 map_margin{5, 3};
constexpr Colour map_line{173, 255, 47};
constexpr double map_line_width = 2;
constexpr double map_look_above = 150;  // the view looks this far above the road where the map sends it

constexpr Colour sky_blue{169, 255, 254};

}  // namespace

const TypeName<StepButton> road_length_button{"platformer_debug_road_btn"};
const TypeName<StepButton> road_parts_button{"platformer_debug_parts_btn"};

RoadEditor* HeightAnchor::editor() const { return find<RoadEditor>().get(); }

void HeightAnchor::on_create() {
    if (RoadEditor* road = editor()) road->recompute();
}

void HeightAnchor::on_destroy() {
    logging(game(), LogLevel::debug, "Destroy anchor");
    if (RoadEditor* road = editor()) road->recompute_soon();
}

bool HeightAnchor::is_hit(Vec2 point) const {
    const Vec2 from = point - position;
    // One and a half times the radius, 24 units, makes the mark easier to catch than its drawn
    // disc of 20.
    return std::hypot(from.x, from.y) <= radius * 1.5;
}

void HeightAnchor::on_press() {
    // Returns before a drag is begun, so an anchor being removed starts no timer.
    if (game().input.key_held("shift")) return destroy();
    dragged_ = true;
    // Keeps the gripped spot under the finger. An anchor at x 300 pressed at 310 has an offset of
    // -10, so a finger moved to 350 puts it at 340 without a jump.
    offset_ = position - finger_at;
    recompute_timer_.start(drag_recompute);
}

void HeightAnchor::on_update() {
    if (dragged_) position = finger_at + offset_;
}

void HeightAnchor::recompute_while_dragged() {
    // The timer runs on only because this method starts it again, so leaving early ends the
    // repetition.
    if (!dragged_) return;
    if (RoadEditor* road = editor()) road->recompute();
    recompute_timer_.start(drag_recompute);
}

void HeightAnchor::on_global_release() {
    // Ends the drag and tells in one step whether there was one, so a release that belongs to
    // another press leaves this anchor alone.
    if (!std::exchange(dragged_, false)) return;
    position = finger_at + offset_;  // the finger may have moved in the frame it lifted
    recompute_timer_.cancel();
    if (RoadEditor* road = editor()) road->recompute();
}

void HeightAnchor::on_draw(Canvas& canvas) {
    if (!visible) return;
    canvas.line(position, position + Vec2{0, stem_length}, {.colour = anchor_orange, .width = anchor_ring_width});
    // Painted from the largest disc to the smallest, since each covers the one before. The ring
    // reaches 20 units from the centre, which leaves 6 of the stem's 26 showing below it.
    canvas.fill_circle(position, radius + anchor_ring_width, {.colour = anchor_ring});
    canvas.fill_circle(position, radius, {.colour = anchor_orange});
    canvas.fill_circle(position, radius / 3, {.colour = anchor_ring});
}

void AnchorCatcher::on_release() {
    if (!game().input.key_held("ctrl")) return;
    // The new anchor recomputes the road itself when it is created, so nothing more is asked of
    // the editor here.
    create<HeightAnchor>(finger_at, RoadEditor::anchor_depth);
}

void StepButton::on_create() {
    set_sprite(picture(Picture::editor_button));
    scale = {button_scale, button_scale};
    if (changes_ == Changes::parts) colour = Colour{128, 0, 0};
    held_on_screen = true;
}

void StepButton::on_press() {
    Ref<RoadEditor> road = find<RoadEditor>();
    if (!road) return;
    if (changes_ == Changes::length)
        road->change_length(by_);
    else
        road->change_parts(by_);
}

void StepButton::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    const double reach = size().y * sign_reach;
    // This is 1 at the button's usual scale, so the strokes and the label grow along with a button
    // that is scaled up.
    const double zoom = scale.x / button_scale;
    canvas.line(position - Vec2{reach, 0}, position + Vec2{reach, 0}, {.colour = sign_red, .width = sign_width * zoom});
    // A minus ends with its one bar; a plus goes on to the upright bar and the label.
    if (by_ < 0) return;
    canvas.line(position - Vec2{0, reach}, position + Vec2{0, reach}, {.colour = sign_red, .width = sign_width * zoom});
    Ref<RoadEditor> road = find<RoadEditor>();
    if (!road) return;
    const std::string label = changes_ == Changes::length ? fmt::format("roads_count : {}", road->track().road.size())
                                                          : fmt::format("road_parts : {}", road->track().parts);
    draw_text(game(), canvas, position - Vec2{size().x / 2 + label_gap * zoom, 0}, label,
              {.colour = black, .size = label_size, .scale = zoom, .anchor = {1, 0.5}});
}

void RoadMiniMap::on_create() { held_on_screen = true; }

Rect RoadMiniMap::area() const { return Rect::at(position, panel * scale.x); }

bool RoadMiniMap::is_hit(Vec2 point) const { return area().contains(point); }

void RoadMiniMap::on_update() {
    Ref<RoadEditor> road = find<RoadEditor>();
    Ref<Camera> camera = find<Camera>();
    if (holding_finger == no_finger || !road || !camera) return;
    const RideTrack& track = road->track();
    // The finger's place across the panel becomes the same share of the road. A quarter of the way
    // along a road from 200 to 10200 sends the view to x 2700. The clamp keeps a finger that
    // slides off the panel at the nearest end.
    const double share = clamp((finger_at.x - area().left) / area().width(), 0, 1);
    camera->target.x = track.road_x + share * (track.road_end() - track.road_x);
    if (!track.road.empty()) camera->target.y = track.height_at(camera->target.x) - map_look_above;
}

// The profile is drawn as far as the view has come, so the line grows from the left as the view travels to the end.
void RoadMiniMap::on_draw(Canvas& canvas) {
    const Rect panel_area = area();
    canvas.fill_rect(panel_area, {.colour = black});
    Ref<RoadEditor> road = find<RoadEditor>();
    Ref<Camera> camera = find<Camera>();
    if (!road || !camera) return;
    const RideTrack& track = road->track();
    // The view's centre can travel only from half a view inside the road's start to half a view
    // inside its end. For a road from 200 to 10200 and a view 1000 wide, that is from 700 to 9700,
    // a span of 9000. A road no longer than the view leaves no span to divide by, so only the
    // panel is drawn.
    const double half = camera->current_width / 2;
    const double first_centre = track.road_x + half;
    const double span = track.road_end() - half - first_centre;
    if (span <= 0) return;
    const double travelled = clamp(camera->position.x, first_centre, track.road_end() - half) - first_centre;
    const Rect inner = panel_area.inset(map_margin * scale.x);
    // Dividing by the span rather than the road's length makes the line reach the right edge just
    // when the view reaches the end.
    const double piece_across = road_piece_width * inner.width() / span;
    // Maps the camera's bottom border to the bottom of the inner panel and its top border to the
    // top.
    const double height_scale = inner.height() / (camera->borders.bottom - camera->borders.top);
    const auto at = [&](std::size_t piece, double height) {
        return Vec2{inner.left + double(piece) * piece_across,
                    inner.bottom - (camera->borders.bottom - height) * height_scale};
    };
    // Whole pieces only: a view that has travelled 2000 units has reached 10.
    const std::size_t reached = std::min(track.road.size(), std::size_t(std::floor(travelled / road_piece_width)));
    Vec2 last = at(0, track.road_y);
    for (std::size_t piece = 1; piece < reached; ++piece) {
        const Vec2 next = at(piece, track.road[piece].front());
        canvas.line(last, next, {.colour = map_line, .width = map_line_width * scale.x});
        last = next;
    }
}

void EditorSky::on_draw(Canvas& canvas) { canvas.fill_rect(game().view, {.colour = sky_blue}); }

}  // namespace tt
