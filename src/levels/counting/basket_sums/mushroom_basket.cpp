#include "levels/counting/basket_sums/mushroom_basket.h"

namespace tt {
namespace {

struct Spot {
    Vec2 offset;
    double lean;  // degrees anticlockwise: the mushrooms fan out, so that no cap hides another
};

constexpr Spot spots[] = {{{-25, 0}, 8},   {{15, 0}, -23},   {{-70, 0}, 29},   {{65, 0}, -33},   {{-70, -60}, 20},
                          {{-25, -60}, 3}, {{15, -60}, -24}, {{65, -60}, -29}, {{-25, -100}, 9}, {{15, -100}, -19}};
constexpr int front_row = 4;

constexpr double basket_scale = 0.9;
constexpr double mushroom_scale = 0.5;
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
    draw_mushrooms(canvas, front_row, shown_);
    canvas.draw(slot("spr_moss"), position - Vec2{0, lift_} * swell.y, {.scale = swell});
    draw_mushrooms(canvas, 0, std::min(shown_, front_row));
    draw_as(canvas, position, look);
}

// They sprout as they rise, the higher ones behind.
void MushroomBasket::draw_mushrooms(Canvas& canvas, int first, int end) const {
    const Vec2 grown = uniform(mushroom_scale * lift_ / full_lift);
    for (int i = end - 1; i >= first; --i) {
        const Spot& spot = spots[i];
        canvas.draw(slot("spr_mushroom"), position + spot.offset - Vec2{0, lift_},
                    {.scale = grown, .angle = spot.lean});
    }
}

}  // namespace tt
