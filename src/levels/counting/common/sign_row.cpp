/*
 * Draws the scenery of a sum and leads from one task to the next through a chain of callbacks.
 * change_task() starts the fades, the end of a fade calls swing(), and the first sign's rest calls
 * come_to_rest(), which runs the refill.
 */
#include "levels/counting/common/sign_row.h"

#include "engine/game.h"

namespace tt {
namespace {

constexpr double sign_y = 200;
constexpr double rope_y = 70;  // along the bough
constexpr double number_y = 210;
constexpr double places_x[] = {325, 565, 805};

struct Decor {
    const char* slot;
    Vec2 place;
    double scale;
};
constexpr Decor decor[] = {
    {"spr_plus", {445, 200}, 0.6},  {"spr_equal", {685, 205}, 0.6},  {"spr_door", {75, 350}, 0.5},
    {"spr_leaf_1", {960, 65}, 0.5}, {"spr_leaf_2", {945, 420}, 0.5},
};

}  // namespace

Vec2 number_place(SumPlace place) { return {places_x[static_cast<int>(place)], number_y}; }

void SignRow::on_create() {
    for (const SumPlace place : {SumPlace::left, SumPlace::right, SumPlace::equal}) {
        const double x = places_x[static_cast<int>(place)];
        const Ref<HangingSign> sign = create(sign_name_, {x, sign_y}, {}, place, Vec2{x, rope_y});
        if (!first_sign_) first_sign_ = sign;
    }
    // Only the left sign reports, as all three are set swinging together. With a callback on each,
    // the refill would run three times.
    first_sign_->when_at_rest = then(&SignRow::come_to_rest);
}

void SignRow::on_draw(Canvas& canvas) {
    for (const Decor& thing : decor) canvas.draw(slot(thing.slot), thing.place, {.scale = uniform(thing.scale)});
}

void SignRow::change_task(const std::vector<Ref<NumberFigure>>& going, const std::vector<Ref<NumberFigure>>& staying,
                          Callback refill) {
    going_ = going;
    refill_ = std::move(refill);
    for (const auto& numbers : {going, staying}) {
        // Empty references are skipped, but at least one number must be there: only a fade that
        // ends leads on to swing() and the refill.
        for (const Ref<NumberFigure>& number : numbers) {
            if (number) number->fade_out(then(&SignRow::swing));
        }
    }
}

// The numbers are gone in the same frame, and the first to say so swings the signs for all.
void SignRow::swing() {
    // With three numbers the second and third calls end here, as the flag stays set until the
    // signs are at rest.
    if (std::exchange(swinging_, true)) return;
    for (const Ref<NumberFigure>& number : going_) number.destroy();
    going_.clear();
    each<HangingSign>([](HangingSign& sign) { sign.swing(); });
    play_sound(Sound::signs_swing);
}

void SignRow::come_to_rest() {
    // Without this reset the next change would stop at the first line of swing(), and its refill
    // would never come.
    swinging_ = false;
    refill_();
}

}  // namespace tt
