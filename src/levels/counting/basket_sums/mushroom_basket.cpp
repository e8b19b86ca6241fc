#include "levels/counting/basket_sums/mushroom_basket.h"

#include <algorithm>
#include <array>

namespace tt {
namespace {

// Rows from the front, each tucked between the caps of the row before it and high enough to clear them, so that every
// cap stands apart: a pyramid of ten at most.
constexpr std::array row_sizes{4, 3, 2, 1};
constexpr int most_mushrooms = 10;   // a count beyond shows none
constexpr double mushroom_gap = 52;  // from one stem to the next in a row; a cap is 44 across
constexpr double row_rise = 38;      // a cap is 29 high
constexpr double fan_out = 1.0 / 8;  // degrees of lean, anticlockwise, for each unit left of the middle

struct Spot {
    Vec2 offset;
    double lean;
};

// Where the mushroom of that index stands when the basket shows `count`, filled row by row from the front.
Spot spot_of(int index, int count) {
    int row = 0;
    int first = 0;
    while (index >= first + row_sizes[row]) first += row_sizes[row++];
    const int in_row = std::min(row_sizes[row], count - first);
    const double x = (index - first - (in_row - 1) / 2.0) * mushroom_gap;
    return {{x, -row * row_rise}, -x * fan_out};
}

constexpr double basket_scale = 0.9;
constexpr double mushroom_scale = 0.45;
constexpr Vec2 shadow_offset{0, 50};
constexpr double full_lift = 40;
constexpr double lift_step = 5;

}  // namespace

void MushroomBasket::on_create() {
    set_sprite(slot("spr_basket"));
    scale = uniform(basket_scale);
}

void MushroomBasket::on_press() {
    if (!is_open()) when_tapped();
}

void MushroomBasket::on_update() { lift_ = approach(lift_, is_open() ? full_lift : 0, lift_step); }

void MushroomBasket::close() {
    touch_enabled = false;
    shown_ = 0;
}

void MushroomBasket::on_draw(Canvas& canvas) {
    const Look look = waiting_look();
    const Vec2 swell{look.scale.x / scale.x, look.scale.y / scale.y};
    canvas.draw(slot("spr_basket_shadow"), position + shadow_offset, {.scale = scale});
    canvas.draw(slot("spr_basket_back"), position, {.scale = look.scale});
    canvas.draw(slot("spr_moss"), position - Vec2{0, lift_} * swell.y, {.scale = swell});
    draw_mushrooms(canvas);
    draw_as(canvas, position, look);
}

// They sprout from the moss as they rise, the higher rows behind.
void MushroomBasket::draw_mushrooms(Canvas& canvas) const {
    const Vec2 grown = uniform(mushroom_scale * lift_ / full_lift);
    if (shown_ > most_mushrooms) return;
    for (int i = shown_ - 1; i >= 0; --i) {
        const Spot spot = spot_of(i, shown_);
        canvas.draw(slot("spr_mushroom"), position + spot.offset - Vec2{0, lift_},
                    {.scale = grown, .angle = spot.lean});
    }
}

}  // namespace tt
