#include "services/ads/ad_rules.h"

#include <algorithm>

#include "core/remote_config.h"
#include "core/utilities.h"

namespace tt {

using enum Room;

namespace {

constexpr Room ads_list[] = {
    rm_g0_game,    rm_g1_game,    rm_g2_game,    rm_g3_game,    rm_g4_a_game,  rm_g5_game,    rm_g6_game,
    rm_g7_game,    rm_g8_game,    rm_g9_game,    rm_g0_game_10, rm_g1_game_11, rm_g2_game_12, rm_g3_game_13,
    rm_g5_game_15, rm_g6_game_16, rm_g7_game_17, rm_g8_game_18, rm_g9_game_19, rm_g0_game_20, rm_nuts_fall,
    rm_jumps,      rm_merge,      rm_batut,      rm_catapult,   rm_mg_canal,
};

constexpr Room no_inter_after_rooms[] = {
    rm_start, rm_freeze, rm_langSel, pc_android, pc_ios,      rm_parental,     rm_menu,           rm_mg_start,
    rm_hub,   rm_mg_19,  rm_mg_20,   rm_mg_21,   rm_fakeshot, rm_daily_reward, rm_daily_watering,
};

constexpr Room no_inter_before_rooms[] = {
    rm_start,
    rm_g11_game,
    rm_g12_game,
    rm_popit_iron,
    rm_g13_game,
    rm_dance,
    rm_g14_game,
    pc_android,
    pc_ios,
    rm_parental,
    rm_langSel,
    rm_g0_game_2_10,
    rm_g0_game_2_20,
    rm_mg_6_2,
    rm_mg_6_3,
    rm_outro,
    rm_hub,
    rm_mg_19,
    rm_mg_20,
    rm_mg_21,
    rm_fakeshot,
    rm_daily_reward,
    rm_transition_to_menu,
    rm_end_level,
    rm_daily_watering,
    rm_rogalik_dungeon_1,
};

// As shares of the room that the banner leaves on the display.
Vec2 alignment_of(BannerPlace place) {
    switch (place) {
        case BannerPlace::top_left: return {0, 0};
        case BannerPlace::top_centre: return {0.5, 0};
        case BannerPlace::top_right: return {1, 0};
        case BannerPlace::bottom_left: return {0, 1};
        case BannerPlace::bottom_centre: return {0.5, 1};
        case BannerPlace::bottom_right: return {1, 1};
    }
    return {};
}

}  // namespace

bool is_banner_room(Game& game, Room room) {
    if (room != rm_end_level) return std::ranges::count(ads_list, room) > 0;
    // That screen has a banner only if it is known to wait for the child, which takes the remote values.
    return !game.exists<remote_config>() && !game.state<Remote>().end_level_auto_transition;
}

BannerPlace banner_place_in(Room room) {
    if (one_of(room, rm_nuts_fall, rm_jumps, rm_merge, rm_g1_game_11, rm_g4_a_game)) return BannerPlace::bottom_left;
    if (one_of(room, rm_batut, rm_catapult, rm_g7_game_17)) return BannerPlace::bottom_right;
    if (room == rm_end_level) return BannerPlace::bottom_centre;
    if (one_of(room, rm_g9_game, rm_g9_game_19)) return BannerPlace::top_centre;
    return BannerPlace::top_right;
}

Rect banner_area(BannerPlace place, Vec2 banner_size, Vec2 display_size) {
    return Rect::at((display_size - banner_size) * alignment_of(place), banner_size);
}

bool allows_interstitial(Room left, Room entered) {
    return std::ranges::count(no_inter_after_rooms, left) == 0 &&
           std::ranges::count(no_inter_before_rooms, entered) == 0;
}

}  // namespace tt
