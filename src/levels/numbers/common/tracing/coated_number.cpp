/*
 * Puts three coats and a face over the number's sprite. on_create fills the layer references that
 * wear goes through, so it must run first. wear sets all three coats at once, and a default Coats
 * hides them.
 */
#include "levels/numbers/common/tracing/coated_number.h"

#include "core/utilities.h"

namespace tt {
namespace {

constexpr double scale_of_0_4_and_6 = 0.9;  // their traces are drawn for this

}  // namespace

void CoatedNumber::on_create() {
    Base::on_create();
    set_sprite(slot(sprite_slot_));
    if (one_of(journey().game_set, 0, 4, 6)) scale = uniform(scale_of_0_4_and_6);
    back_ = add_layer(layer_name_, "4", 1);
    middle_ = add_layer(layer_name_, "3", 2);
    front_ = add_layer(layer_name_, "2", 3);
    add_layer(layer_name_, "5", 4);  // the face
}

void CoatedNumber::wear(const Coats& coats) {
    front_->shown = coats.front;
    middle_->shown = coats.middle;
    back_->shown = coats.back;
}

}  // namespace tt
