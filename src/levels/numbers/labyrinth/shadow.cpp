#include "levels/numbers/labyrinth/shadow.h"

namespace tt {
namespace {

constexpr double frames_between_prints = 2;

}  // namespace

void LabyrinthShadow::on_draw(Canvas& canvas) {
    if (dark_) {
        const auto unlit = canvas.with(WhereUnpainted{mask_->surface()});
        canvas.draw(dark_, position);
    }
    const auto lit = canvas.with(WherePainted{mask_->surface()});
    canvas.draw(lit_, position);
}

void RevealWalk::on_create() {
    start_path(way_, speed_);
    print_timer_.start(1);
}

void RevealWalk::print() {
    if (shadow_) {
        const TracePoint here{position, stroke_.radius};
        // Round in front of its heading, so that the stretch ends in a round dead end.
        stroke_.half_disc_heading ? shadow_->mask().roll(here, *stroke_.half_disc_heading + 180)
                                  : shadow_->mask().stamp(here);
    }
    stroke_.radius += stroke_.growth;
    print_timer_.start(frames_between_prints);
}

}  // namespace tt
