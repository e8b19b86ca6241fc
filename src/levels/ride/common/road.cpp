/*
 * Draws the road and its grass as strips bent along a list of heights. rebuild turns the heights
 * into columns, each with a top and a bottom point, and on_draw lays the picture across them. The
 * grass runs the road's rebuild first, then reshapes the columns into tufts with a filled strip
 * below. Columns keep the x they were built with, so a strip that is moved needs another rebuild.
 */
#include "levels/ride/common/road.h"

#include "levels/ride/common/track_file.h"

namespace tt {
namespace {

constexpr Colour grass_green = Colour{82, 214, 49};
constexpr double deepest_ground = 512;  // below the view's bottom, wherever the camera looks
constexpr double mark_radius = 5;
constexpr double mark_line = 3;
constexpr std::array<Colour, 6> mark_colours{Colour::hex(0xff0000), Colour::hex(0xffa500), Colour::hex(0xffff00),
                                             Colour::hex(0x00ff00), Colour::hex(0x0000ff), Colour::hex(0x8000ff)};

}  // namespace

double RoadStrip::part_width() const {
    // The end points are shared, so five heights make four parts, each a quarter of the piece.
    // Fewer than two would divide by zero or worse, hence the full width.
    return heights_.size() < 2 ? road_piece_width : road_piece_width / double(heights_.size() - 1);
}

void RoadStrip::rebuild(std::vector<double> heights) {
    heights_ = std::move(heights);
    columns_.clear();
    const double thickness = picture_ ? picture_->size().y : 0;
    for (std::size_t i = 0; i < heights_.size(); ++i) {
        const Vec2 top{position.x + part_width() * double(i), heights_[i]};
        columns_.push_back({top, top + Vec2{0, thickness}});
    }
    if (!heights_.empty()) position.y = heights_.front();
}

void RoadStrip::on_draw(Canvas& canvas) {
    canvas.draw_strip(picture_, columns_, {.alpha = alpha});
    if (game().developer_aids()) draw_marks(canvas);
}

void RoadStrip::draw_marks(Canvas& canvas) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const Colour colour = mark_colours[i % mark_colours.size()];
        canvas.fill_circle(columns_[i].top, mark_radius, {.colour = colour});
        if (i > 0) canvas.line(columns_[i - 1].top, columns_[i].top, {.colour = colour, .width = mark_line});
    }
}

void GrassStrip::rebuild(std::vector<double> heights) {
    // Expects the road's own heights and stores lowered ones: a road height of 300 is kept as 310.
    for (double& height : heights) height += below_road;
    RoadStrip::rebuild(std::move(heights));
    const double tufts = picture_ ? picture_->size().y : 0;
    ground_.clear();
    for (StripColumn& column : columns_) {
        // The column's old top becomes its foot. With the line at 310 and tufts 40 tall, the
        // picture spans 270 to 310 and the ground starts at 310.
        column = {column.top - Vec2{0, tufts}, column.top};
        ground_.push_back({column.bottom, {column.bottom.x, fit().rect().bottom + deepest_ground}});
    }
}

void GrassStrip::on_draw(Canvas& canvas) {
    canvas.fill_strip(ground_, {.colour = grass_green, .alpha = alpha});
    canvas.draw_strip(picture_, columns(), {.alpha = alpha});
    if (game().developer_aids()) draw_marks(canvas);
}

}  // namespace tt
