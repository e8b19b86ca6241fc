#pragma once

namespace tt {

class Game;

// With the setting `test_ads`, shows plainly marked stand-ins where a real service would put its ads. Otherwise
// nothing.
void show_ad_stand_ins(Game& game);

}  // namespace tt
