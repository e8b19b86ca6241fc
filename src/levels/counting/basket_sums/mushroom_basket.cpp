#include "levels/counting/basket_sums/mushroom_basket.h"

#include "levels/counting/common/pile.h"

namespace tt {
namespace {

constexpr Pile pile{.gap = 52, .rise = 38};  // a cap is 44 across and 29 high
constexpr double fan_out = 1.0 / 8;          // degrees of lean, anticlockwise, for each unit left of the middle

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
    if (shown_ > pile_capacity) return;  // a count beyond shows none
    for (int i = shown_ - 1; i >= 0; --i) {
        const Vec2 place = place_in_pile(pile, i);
        canvas.draw(slot("spr_mushroom"), position + place - Vec2{0, lift_},
                    {.scale = grown, .angle = -place.x * fan_out});
    }
}

}  // namespace tt
