#include "levels/quest/hero/items.h"

#include <cmath>

#include "levels/quest/hero/walls.h"

namespace tt {
namespace {

constexpr double key_scale = 0.5;
constexpr double key_angle = 250;
constexpr double honey_widest_tilt = 45;

}  // namespace

void QuestKey::dress() {
    set_sprite(load_sprite("spr_rogalik_key", "sd/g9_assets/g9_key.png"));
    scale = uniform(key_scale);
    angle = key_angle;
}

void QuestKey::on_reached() {
    taken();
    take();
}

void HoneyPot::dress() {
    set_sprite(load_sprite("spr_rogalik_honey", "sd/rm_rogalik_assets/honey_gathering/honey_pot.png"));
    angle = random().real(0, honey_widest_tilt);
    advances_objective = false;
}

std::pair<int, int> HoneyPot::cell() const {
    const double side = collision_cells(game()).cell_size;
    return {static_cast<int>(std::floor(position.x / side)), static_cast<int>(std::floor(position.y / side))};
}

// Pots still flying to the bar are not counted.
void HoneyPot::on_reached() {
    int resting = 0;
    each<HoneyPot>([&](const HoneyPot& pot) { resting += pot.picked_up() && &pot != this ? 1 : 0; });
    if (resting == pots_for_the_bear - 1) advances_objective = hides_arrow_on_pickup = true;
    InventoryItem::on_reached();
}

}  // namespace tt
