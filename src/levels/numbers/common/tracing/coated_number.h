#pragma once

#include <string>

#include "levels/numbers/common/tracing/traced_number.h"

namespace tt {

// Where each of the three coats over the clean number is seen, by the depth of its layer: skin "2" lies in front,
// then "3", then "4".
struct Coats {
    Shown front = Shown::nowhere;
    Shown middle = Shown::nowhere;
    Shown back = Shown::nowhere;
};

// A number under three coats, which three tools take off in turn, with its face over them all.
class CoatedNumber : public TracedNumber {
    OBJECT_TYPE(CoatedNumber, TracedNumber);

    // Its layers are known by `layer_name`, and its skeleton lies in the slot `sprite_slot`.
    CoatedNumber(const TypeName<NumberLayer>& layer_name, std::string sprite_slot)
        : layer_name_(layer_name), sprite_slot_(std::move(sprite_slot)) {}
    void on_create() override;

    void wear(const Coats& coats);

private:
    const TypeName<NumberLayer>& layer_name_;
    std::string sprite_slot_;
    Ref<NumberLayer> front_;
    Ref<NumberLayer> middle_;
    Ref<NumberLayer> back_;
};

}  // namespace tt
