#include "levels/quest/common/navigator.h"

#include <cmath>

#include "levels/quest/common/collision_grid.h"
#include "levels/quest/common/quest_cast.h"

namespace tt {
namespace {

constexpr double road_weight = 0.9;
constexpr double arrow_radius = 100;
constexpr double arrow_lift = 50;
constexpr double arrow_turn_share = 0.3;
constexpr double arrow_fade_step = 0.1;
constexpr double max_lead_turn = 0.7071;  // the cosine of 45 degrees

}  // namespace

void Navigator::on_create() {
    arrow = create<GuideArrow>(position, depth);
    search_timer_.start(path_update_time);
}

PathSearch::Grid Navigator::grid(std::vector<Cell> also_open, bool steps_past_corners) {
    Game& at = game();
    const bool has_road = layer_value(at, "road", {0, 0}).has_value();
    return {.size = collision_grid_size(at),
            .is_open = [&at](Cell cell) { return is_open(at, cell); },
            .weight =
                [&at, has_road](Cell cell) {
                    return has_road && layer_value(at, "road", cell).value_or(0) != 0 ? road_weight : 1.0;
                },
            .also_open = std::move(also_open),
            .steps_past_corners = steps_past_corners};
}

void Navigator::rebuild() {
    search_.build(grid(additional_tiles, true));
    search_timer_.start(path_update_time);
}

void Navigator::switch_arrow_off() {
    adjust_direction = false;
    hide_arrow();
}

void Navigator::search() {
    const Ref<QuestSquirrel> squirrel = find<QuestSquirrel>();
    const Cell start = search_.clamped(cell_of(squirrel ? squirrel->position : position));
    const std::vector<Cell>& path = search_.find(start, search_.clamped(target_tile));
    if (path.size() < 2) return hide_arrow();
    arrow_target_direction = step_direction(path[0], path[1]);
    if (!adjust_direction) return;
    arrow_direction = arrow_target_direction;
    if (arrow) arrow->angle = arrow_direction;
    draw_direction = true;
    adjust_direction = false;
}

// Over the cells as they are now, with the target open whatever stands there, but none of the other extra cells: those
// are the objectives' places, where things stand that stop her. Nor does it cut a corner that her feet would catch on.
// Beyond the way's first straight run it reaches on along the way as far as she can walk straight from where she
// stands, while that still leads the way the arrow points.
std::optional<Vec2> Navigator::end_of_next_stretch() {
    const Ref<QuestSquirrel> squirrel = find<QuestSquirrel>();
    if (!squirrel) return std::nullopt;
    walkable_.build(grid({target_tile}, false));
    const Vec2 from = squirrel->position;
    const std::vector<Cell>& way = walkable_.find(walkable_.clamped(cell_of(from)), walkable_.clamped(target_tile));
    if (way.size() < 2) return std::nullopt;
    const auto step = [&](std::size_t at) {
        return Vec2(way[at + 1].column - way[at].column, way[at + 1].row - way[at].row);
    };
    std::size_t last = 1;
    while (last + 1 < way.size() && step(last) == step(0)) ++last;
    const Vec2 arrow = step(0) / length(step(0));
    while (last + 1 < way.size()) {
        const Vec2 next = centre_of(way[last + 1]);
        if (dot(next - from, arrow) < length(next - from) * max_lead_turn || !walks_straight(from, next)) break;
        ++last;
    }
    return centre_of(way[last]);
}

// Her feet, a box round her origin, stay on open cells all the way.
bool Navigator::walks_straight(Vec2 from, Vec2 to) const {
    constexpr Rect feet{-25, -10, 25, 30};
    constexpr double sample_step = 16;
    const int samples = static_cast<int>(std::ceil(length(to - from) / sample_step));
    for (int sample = 0; sample <= samples; ++sample) {
        const Vec2 at = from + (to - from) * (samples == 0 ? 1.0 : double(sample) / samples);
        for (const Vec2 corner : {Vec2{feet.left, feet.top}, Vec2{feet.right, feet.top}, Vec2{feet.left, feet.bottom},
                                  Vec2{feet.right, feet.bottom}})
            if (!walkable_.is_open(cell_of(at + corner))) return false;
    }
    return true;
}

void GuideArrow::on_create() {
    set_sprite(slot("spr_rogalik_navigation_arrow"));
    animation_speed = 0;
    alpha = 0;
}

void GuideArrow::on_end_update() {
    const Ref<Navigator> navigator = find<Navigator>();
    const Ref<QuestSquirrel> squirrel = find<QuestSquirrel>();
    if (navigator) {
        shown = navigator->draw_direction;
        target_direction = navigator->arrow_target_direction;
    }
    angle += angle_difference(target_direction, angle) * arrow_turn_share;
    const Vec2 centre = squirrel ? squirrel->position : Vec2{-1, -1};
    position = centre - Vec2{0, arrow_lift} + polar(arrow_radius, angle);
    alpha = clamp(alpha + (shown ? arrow_fade_step : -arrow_fade_step), 0.0, 1.0);
}

void GuideArrow::on_draw(Canvas& canvas) {
    if (shown) Actor::on_draw(canvas);
}

}  // namespace tt
