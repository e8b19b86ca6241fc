#pragma once

#include "core/touch/touch.h"

namespace tt {

// The back of a wide basket, drawn behind what lies in it.
class BasketBack : public Actor {
    OBJECT_TYPE(BasketBack, Actor);

    void on_create() override { set_sprite(slot("spr_basket_back")); }
};

// The front of the basket, in front of what lies in it. It swallows presses on its lower part only, so that the tops
// of the things in it stay pressable.
class BasketFront : public Touchable {
    OBJECT_TYPE(BasketFront, Touchable);

    static constexpr double open_top = 100;  // how far below the picture's top its box starts

    void on_create() override { set_sprite(slot("spr_basket")); }
    std::optional<Rect> box() const override;
    bool awaits_touch() const override { return false; }
};

}  // namespace tt
