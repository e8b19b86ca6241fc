#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/sound/sounds.h"
#include "progress/shop_keys.h"

namespace tt {

// What the squirrel rides, in the garage's order. Speeds multiply the rider's 10 units a frame.
struct Transport {
    std::string_view name;  // as the files, the saves and the reports know it
    double speed;
    double boost;  // the speed on a speed pad
    int price;     // in nuts
    std::string_view garage_idle;
    std::string_view drive_off;
    Streamed rolling;  // loops while it moves
    Streamed boosted;
    int speed_marks;  // of the garage's ten
    int dash_marks;
};

inline constexpr std::array<Transport, 3> transports{{
    {first_transport, 1.0, 1.4, 0, "samokat_idle", "samokat_5", Streamed::scooter_rolls, Streamed::scooter_boost, 1, 2},
    {"skate", 1.0, 1.6, 4, "samokat_idle_2", "samokat_5", Streamed::skateboard_rolls, Streamed::skateboard_boost, 1, 3},
    {"vagonetka", 1.1, 1.4, 5, "samokat_idle_3", "samokat_5_vagonetka", Streamed::cart_rolls, Streamed::cart_boost, 2,
     2},
}};

// The cart is drawn in two layers around the squirrel; the others stand behind her feet.
constexpr bool is_cart(const Transport& transport) { return transport.name == "vagonetka"; }

std::optional<int> transport_index(std::string_view name);

}  // namespace tt
