/*
 * Shows a fish with its halo until it is sent away, then shrinks it to nothing and reports that it
 * has gone.
 */
#include "levels/arcade/aquarium/choice.h"

#include <algorithm>

namespace tt {
namespace {

constexpr double choice_depth = -98;
constexpr double choice_scale = 0.8;
constexpr double halo_scale = 0.9;
constexpr double swell = 1.2;

}  // namespace

FishChoice::FishChoice(FishColour fish_colour, Callback when_tapped, Callback when_gone)
    : colour_(fish_colour), when_tapped_(std::move(when_tapped)), when_gone_(std::move(when_gone)) {
    depth = choice_depth;
    scale = uniform(choice_scale);
}

void FishChoice::on_create() {
    set_sprite(slot(colour_ == FishColour::yellow ? "spr_fish_yellow" : "spr_fish_purple"));
    halo_ = create<Backdrop>(position, depth + 1, slot("spr_shining"));
    halo_->scale = uniform(halo_scale);
    if (colour_ == FishColour::purple) halo_->set_frame(halo_->frame_count() / 2);
}

void FishChoice::leave() {
    touch_enabled = false;
    halo_->play("off");
    scale = scale * swell;
    // The scale swells from 0.8 to 0.96, so a halo of 25 frames gives 0.04 a frame. A halo of one
    // frame counts as one step, to avoid dividing by zero.
    shrink_per_frame_ = scale.x / std::max(1, halo_->frame_count() - 1);
}

void FishChoice::on_update() {
    // Until leave() sets the step it is zero, so a waiting fish keeps its size.
    scale -= uniform(shrink_per_frame_);
    if (greater(scale.x, 0)) return;
    halo_.destroy();
    destroy();
    when_gone_();
}

}  // namespace tt
