#include "levels/counting/basket_sums/mushroom_basket.h"

#include <array>

namespace tt {
namespace {

// From the basket's middle, in the order they come: the front row, the row behind it and two on top. A mushroom is 37
// across and 55 high, so no two of the first eight touch; the two on top, which no sum reaches, would.
constexpr std::array<Vec2, 10> mushroom_places{
    {{-25, 0}, {15, 0}, {-70, 0}, {65, 0}, {-70, -60}, {-25, -60}, {15, -60}, {65, -60}, {-25, -100}, {15, -100}}};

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
    canvas.draw(slot("spr_moss"), position - Vec2{0, lift_} * swell.y, {.scale = swell});
    draw_mushrooms(canvas);
    draw_as(canvas, position, look);
}

int MushroomBasket::mushrooms_in_sight() const {
    return shown_ <= std::ssize(mushroom_places) ? shown_ : 0;  // a count beyond shows none
}

Vec2 MushroomBasket::grown() const { return uniform(mushroom_scale * lift_ / full_lift); }

Vec2 MushroomBasket::mushroom_at(int index) const { return position + mushroom_places.at(index) - Vec2{0, lift_}; }

std::vector<Rect> MushroomBasket::mushroom_boxes() const {
    const Rect picture = slot("spr_mushroom")->opaque_bounds();
    std::vector<Rect> boxes;
    for (int i = 0; i < mushrooms_in_sight(); ++i) {
        boxes.push_back(Rect::at(picture.top_left() * grown(), picture.size() * grown()).moved(mushroom_at(i)));
    }
    return boxes;
}

// They sprout from the moss as they rise, the higher rows behind.
void MushroomBasket::draw_mushrooms(Canvas& canvas) const {
    for (int i = mushrooms_in_sight() - 1; i >= 0; --i) {
        canvas.draw(slot("spr_mushroom"), mushroom_at(i), {.scale = grown()});
    }
}

}  // namespace tt
