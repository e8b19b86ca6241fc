/*
 * Draws a fish's bar from its pellet count: the outline, then a column of filled segments and a
 * column of growth marks, both built upwards from the places that the colour's layout gives.
 */
#include "levels/arcade/aquarium/score_bar.h"

namespace tt {
namespace {

// The first segment and the first icon are offsets from the bar's own position.
struct BarLayout {
    Vec2 position;
    const char* outline;
    const char* segments;
    const char* icons;
    Vec2 first_segment;
    double segment_step;
    Vec2 first_icon;
};

constexpr BarLayout yellow_bar{
    .position = {70, 256},
    .outline = "spr_aquarium_yb_hud",
    .segments = "spr_aquarium_yellowbar_",
    .icons = "spr_aquarium_ybf",
    .first_segment = {-25, 134},
    .segment_step = 29.5,
    .first_icon = {36, 25},
};
constexpr BarLayout pink_bar{
    .position = {ref_width - 70, 256},
    .outline = "spr_aquarium_pb_hud",
    .segments = "spr_aquarium_pinkbar_",
    .icons = "spr_aquarium_pbf",
    .first_segment = {22, 134},
    .segment_step = 29.8,
    .first_icon = {-41, 25},
};
constexpr double icon_step = 115;
constexpr double bar_depth = -1;

const BarLayout& layout_for(FishColour colour) { return colour == FishColour::yellow ? yellow_bar : pink_bar; }

}  // namespace

void ScoreBar::on_create() {
    position = layout_for(colour_).position;
    depth = bar_depth;
    set_sprite(slot(layout_for(colour_).outline));
}

void ScoreBar::on_draw(Canvas& canvas) {
    const auto draw_column = [&](const char* name, int height, Vec2 first, double step) {
        for (int i = 0; i < height; ++i) {
            // The pictures are numbered from one. With three pellets the yellow segments lie at y
            // 256 + 134 = 390, then 360.5 and 331. A height of zero draws nothing.
            canvas.draw(slot(name + std::to_string(i + 1)), position + first - Vec2{0, i * step});
        }
    };
    const BarLayout& layout = layout_for(colour_);
    safe_draw_self(canvas);
    draw_column(layout.segments, pellets(), layout.first_segment, layout.segment_step);
    draw_column(layout.icons, stage(), layout.first_icon, icon_step);
}

}  // namespace tt
