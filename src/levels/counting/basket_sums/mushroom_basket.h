#pragma once

#include <vector>

#include "core/touch/touch.h"

namespace tt {

// Hides its mushrooms in a cushion of moss, and lifts them into view.
class MushroomBasket : public Touchable {
    OBJECT_TYPE(MushroomBasket, Touchable, "mg_10_basket");

    void on_create() override;
    void on_press() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    // The sum's basket takes touches but waits for none.
    bool awaits_touch() const override { return Base::awaits_touch() && !is_open() && when_tapped; }

    void show(int count) { shown_ = count; }
    // The mushrooms go, and it takes no more touches.
    void close();
    bool is_open() const { return shown_ > 0; }
    // Where the mushrooms in sight are drawn.
    std::vector<Rect> mushroom_boxes() const;

    Callback when_tapped;  // while it is not open

private:
    int mushrooms_in_sight() const;
    Vec2 grown() const;
    Vec2 mushroom_at(int index) const;
    void draw_mushrooms(Canvas& canvas) const;

    int shown_ = 0;    // mushrooms in sight
    double lift_ = 0;  // how far they are lifted
};

}  // namespace tt
