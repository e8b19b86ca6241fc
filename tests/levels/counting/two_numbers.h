#pragma once

#include "levels/counting/common/number_figure.h"
#include "support/player.h"

namespace tt {

// The two number figures on screen, told apart by which side of `middle` they stand.
struct TwoNumbers {
    int left = 0;
    int right = 0;
    bool shown = true;  // both fully in sight
};

inline TwoNumbers two_numbers(const Player& player, double middle) {
    TwoNumbers found;
    player.game().each<NumberFigure>([&](NumberFigure& number) {
        (number.position.x < middle ? found.left : found.right) = number.value();
        found.shown = found.shown && number.alpha == 1;
    });
    return found;
}

}  // namespace tt
