#include "levels/counting/seeds/seed_jar.h"

namespace tt {
namespace {

constexpr double fade_in_step = 0.025;
constexpr double fade_out_step = 0.05;
// At 0.45 a seed would be under 10 units long, too small for a child to count; at this size ten of them still lie side
// by side in one row of the glass.
constexpr double seed_size = 0.5;
constexpr int most_seed_turn = 50;
constexpr double seed_speed = 10;

}  // namespace

bool Fade::update(double& alpha) {
    if (!target_) return false;
    const double was = alpha;
    alpha = approach(alpha, *target_, *target_ == 1 ? fade_in_step : fade_out_step);
    return alpha == 0 && was > 0;
}

void SeedJar::on_create() {
    set_sprite(slot("spr_bottle"));
    scale = uniform(size_);
}

void SeedJar::on_draw(Canvas& canvas) {
    for (const Seed& seed : kept_) canvas.draw(slot("spr_seed"), seed.at, {.angle = seed.angle, .alpha = alpha});
    Touchable::on_draw(canvas);
}

void SeedJar::give_seed() {
    if (!kept_.empty()) kept_.erase(kept_.begin());
}

void FallingSeed::on_create() {
    set_sprite(slot("spr_seed"));
    scale = uniform(seed_size);
    angle = random().between(0, most_seed_turn);
    start_path(Path::straight({position, target_}), seed_speed);
}

}  // namespace tt
