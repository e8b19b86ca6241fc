#include "levels/counting/common/sway.h"

namespace tt {
namespace {

constexpr double impulse_lost_each_frame = 0.1;

}  // namespace

void Sway::update() {
    lean_ += side_ * impulse_;
    impulse_ -= impulse_lost_each_frame;
    if (at_most(impulse_, -amplitude_)) {
        impulse_ = amplitude_;
        side_ = -side_;
        lean_ = 0;
    }
}

// The lean is measured on the opaque part, so a picture's empty margins change nothing.
void Sway::draw(Canvas& canvas, const Figure& figure) const {
    const std::optional<Rect> box = figure.box();
    if (!box) return;
    Quad corners = figure.placement().to_room(figure.sprite()->area().corners());
    for (Vec2& corner : corners) corner.x -= lean_ * (box->bottom - corner.y) / box->height();
    canvas.draw_quad(figure.sprite(), corners);
}

}  // namespace tt
