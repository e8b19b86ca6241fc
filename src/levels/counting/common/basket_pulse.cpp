/*
 * Moves a basket's scale by one step per update through swelling, shrinking and settling.
 */
#include "levels/counting/common/basket_pulse.h"

#include "engine/base/numbers.h"

namespace tt {
namespace {

constexpr double largest = 0.5;
constexpr double smallest = 0.35;
constexpr double step = 0.025;

}  // namespace

void BasketPulse::start() {
    if (!is_shrinking()) stage_ = Stage::swelling;
}

void BasketPulse::update() {
    if (stage_ == Stage::shrinking) {
        scale_ = approach(scale_, smallest, step);
        if (scale_ == smallest) stage_ = Stage::settling;
    } else if (stage_ == Stage::swelling) {
        scale_ = approach(scale_, largest, step);
        if (scale_ == largest) stage_ = Stage::shrinking;
    }
    // Not an `else`: the update that reaches 0.35 goes straight on to 0.375, which makes 2 + 6 + 3
    // updates in all.
    if (stage_ == Stage::settling) scale_ = approach(scale_, rest_scale, step);
}

}  // namespace tt
