/*
 * Draws the squirrel's fullness as a cropped fill with a smile on top, both placed by one smoothed
 * value that follows the shop's stored fullness a little each update.
 */
#include <algorithm>

#include <fmt/format.h>

#include "hub/cafe/cafe_parts.h"
#include "progress/shop.h"

namespace tt {
namespace {

constexpr double bar_scale = 0.75;
constexpr double smoothing = 5;  // the shown fullness closes a fifth of the gap a frame
constexpr int smiles = 5;

}  // namespace

void FullnessBar::on_create() {
    set_sprite(load_sprite("progress-bar_bg", "sd/menu_assets/progress-bar_bg.png"));
    fill_ = load_sprite("progress-bar", "sd/menu_assets/progress-bar.png");
    scale = uniform(bar_scale);
    // Starts at the true value, so the bar does not glide up from zero on entry.
    shown = state<Shop>().squirrel_hunger();
    for (int smile = 1; smile <= smiles; ++smile) {
        load_sprite(fmt::format("spr_smile_{}", smile),
                    fmt::format("sd/mg_20_assets/indicator_smiles/spr_smile_{}.png", smile));
    }
}

int FullnessBar::smile_for(double fullness) {
    constexpr double from[] = {26, 51, 75, 95};
    int smile = 1;
    // Each band reached adds one: 60 passes 26 and 51 and gives smile 3, and 95 or more gives 5.
    for (const double band : from) smile += fullness >= band;
    return smile;
}

void FullnessBar::on_update() {
    const double target = state<Shop>().squirrel_hunger();
    const double gap = target - shown;
    // From 40 to 90 the first step is 10, the next 8. Steps of a fifth would never quite arrive,
    // so a gap of 1 or less is closed at once.
    shown = std::abs(gap) <= 1 ? target : shown + gap / smoothing;
}

void FullnessBar::on_draw(Canvas& canvas) {
    const SpriteRef bar = sprite();
    if (!bar) return;
    const Look empty{0, scale, 0, white, alpha};
    canvas.draw(bar, position, empty);
    const Vec2 size = bar->size();
    const Vec2 top_left = position - size * scale / 2;
    const double share = std::clamp(shown / Shop::full, 0.0, 1.0);
    if (fill_)
        canvas.draw_part(fill_, Rect::at({}, fill_->size() * Vec2{share, 1}), top_left, {0, scale, 0, white, alpha});
    const SpriteRef smile = slot(fmt::format("spr_smile_{}", smile_for(shown)));
    if (!smile) return;
    const double half_smile = smile->width() / 2;
    const double least_x = top_left.x + half_smile;
    // The smile is drawn unscaled, so its half width is taken as it is while the bar's width is
    // scaled. These limits keep it within the ends of a bar wide enough for it.
    const double most_x = top_left.x + size.x * scale.x - half_smile;
    const double x = least_x + (most_x - least_x) * share;  // a stand-in bar may be narrower than the smile
    canvas.draw(smile, {x, position.y}, {.alpha = alpha});
}

}  // namespace tt
