/*
 * Answers where a banner may stand, what area it covers, and which room changes may bring an
 * interstitial. The answers come from fixed room lists, except that the end-of-level screen also
 * depends on the remote configuration. Nothing is stored here, so each answer holds only for the
 * moment of the call.
 */
#include "services/ads/ad_rules.h"

#include <algorithm>

#include "core/remote_config.h"
#include "core/utilities.h"

namespace tt {

using enum Room;

namespace {

// rescue_14 is left out and so has no banner. end_of_level is missing because is_banner_room
// decides it separately.
constexpr Room ads_list[] = {
    rescue_0,  rescue_1,  rescue_2,     rescue_3,  rescue_4,      rescue_5,   rescue_6,  rescue_7,  rescue_8,
    rescue_9,  rescue_10, rescue_11,    rescue_12, rescue_13,     rescue_15,  rescue_16, rescue_17, rescue_18,
    rescue_19, rescue_20, falling_nuts, jumps,     merge_kitchen, trampoline, catapult,  canal,
};

constexpr Room no_interstitial_after[] = {
    boot,
    freeze,
    languages,
    old_parents_android,
    old_parents_ios,
    parents,
    menu,
    counting_intro,
    hub,
    old_furniture_shop,
    cafe,
    showroom,
    ad_video,
    daily_reward,
    daily_watering,
};

// The two lists differ because direction matters: the menu bars an interstitial when it is left
// but not when it is entered, and iron does the reverse.
constexpr Room no_interstitial_before[] = {
    boot,
    bathroom,
    iron,
    popit,
    clock,
    dance_picker,
    polish,
    old_parents_android,
    old_parents_ios,
    parents,
    languages,
    arrival_of_10,
    arrival_of_20,
    roads_2,
    roads_3,
    numbers_outro,
    hub,
    old_furniture_shop,
    cafe,
    showroom,
    ad_video,
    daily_reward,
    way_to_menu,
    end_of_level,
    daily_watering,
    quest_dungeon_1,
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
    // Each named place has returned by now; only a value outside the enumeration gets here.
    return {};
}

}  // namespace

bool is_banner_room(Game& game, Room room) {
    if (room != end_of_level) return std::ranges::count(ads_list, room) > 0;
    // That screen has a banner only if it is known to wait for the child, which takes the remote values.
    return !game.exists<RemoteConfigLoader>() && !game.state<Remote>().end_level_auto_transition;
}

BannerPlace banner_place_in(Room room) {
    if (one_of(room, falling_nuts, jumps, merge_kitchen, rescue_11, rescue_4)) return BannerPlace::bottom_left;
    if (one_of(room, trampoline, catapult, rescue_17)) return BannerPlace::bottom_right;
    if (room == end_of_level) return BannerPlace::bottom_centre;
    if (one_of(room, rescue_9, rescue_19)) return BannerPlace::top_centre;
    // This also catches rooms that nobody has listed. A new banner room that uses its top right
    // corner needs a line above.
    return BannerPlace::top_right;
}

Rect banner_area(BannerPlace place, Vec2 banner_size, Vec2 display_size) {
    // The space left over is shared out by the alignment: a banner of 320 by 50 on a display of
    // 1920 by 1080 leaves 1600 by 1030, so bottom_centre puts its top left corner at (800, 1030).
    return Rect::at((display_size - banner_size) * alignment_of(place), banner_size);
}

bool allows_interstitial(Room left, Room entered) {
    return std::ranges::count(no_interstitial_after, left) == 0 &&
           std::ranges::count(no_interstitial_before, entered) == 0;
}

}  // namespace tt
