/*
 * Translates rooms into the names that analytics uses, from one constant table. `level_name` looks
 * a room up after `listed_room` has mapped it to its listed form, and gives empty texts when there
 * is no row. `level_analytics_name` builds on it for a single printable name: it first swaps a
 * later stage for the level that led there, and then falls back on the room's own name if the
 * table offers none.
 */
#include "progress/level_names.h"

#include <algorithm>

#include "engine/game.h"
#include "progress/progress.h"

namespace tt {

using enum Room;

namespace {

// The metrics name stands beside type and description because it can't be put together from them:
// `menu` has "mnu_0", but `bushes` has "level_1_berries" with "cnt" and "1_berries". Empty texts
// carry meaning. The ride tracks have no type, so `RoomWatcher` doesn't treat them as a new
// screen, and `counting_outro` has no metrics name, so its room name is used. Lookup takes the
// first row of a room, so a second row for the same room would have no effect.
constexpr LevelName level_names[] = {
    {menu, "mnu_0", "mnu", "0"},
    {parents, "PK_0", "PK", "0"},
    {numbers_intro, "num_video_intro", "num", "video_intro"},
    {rescue_1, "num_1", "num", "1"},
    {rescue_2, "num_2", "num", "2"},
    {ride_track_1, "platformer_1"},
    {rescue_3, "num_3", "num", "3"},
    {quest_route_1, "numbers_hidden_nuts"},
    {rescue_4, "num_4", "num", "4"},
    {ride_track_2, "platformer_2"},
    {rescue_5, "num_5", "num", "5"},
    {rescue_6, "num_6", "num", "6"},
    {ride_track_3, "platformer_3"},
    {rescue_7, "num_7", "num", "7"},
    {rescue_8, "num_8", "num", "8"},
    {ride_track_4, "platformer_4"},
    {rescue_9, "num_9", "num", "9"},
    {rescue_0, "num_0", "num", "0"},
    {rescue_10, "num_10", "num", "10"},
    {ride_track_5, "platformer_5"},
    {rescue_11, "num_11", "num", "11"},
    {rescue_12, "num_12", "num", "12"},
    {rescue_13, "num_13", "num", "13"},
    {rescue_14, "num_14", "num", "14"},
    {rescue_15, "num_15", "num", "15"},
    {rescue_16, "num_16", "num", "16"},
    {rescue_17, "num_17", "num", "17"},
    {rescue_18, "num_18", "num", "18"},
    {rescue_19, "num_19", "num", "19"},
    {rescue_20, "num_20", "num", "20"},
    {numbers_outro, "num_video_outro", "num", "video_outro"},
    {dance_picker, "num_mini_games", "num", "mini_games"},
    {popit_leapfrog, "num_pop_it", "num", "pop_it"},
    {retired_rescue_4, "num_4", "num", "4"},
    {counting_intro, "cnt_video_intro", "cnt", "video_intro"},
    {storeroom, "store", "num", "store"},
    {aquarium, "aqua", "num", "aqua"},
    {canal, "canal", "num", "canal"},
    {stump_jump, "stump", "num", "stump"},
    {bushes, "level_1_berries", "cnt", "1_berries"},
    {nut_trees, "level_2_nuts", "cnt", "2_nuts"},
    {apple_trees, "level_3_apple", "cnt", "3_apple"},
    {tall_and_short, "level_4_mushrooms", "cnt", "4_mushrooms"},
    {jam_jar_first_part, "level_5_jam_first_part", "cnt", "5_jam_first_part"},
    {cooking_1, "level_5_v0_10_5_cooking", "cnt", "5_v0_10_5_cooking"},
    {roads, "level_6_route", "cnt", "6_route"},
    {cracking_nuts, "level_7_nuts_heat", "cnt", "7_nuts_heat"},
    {scales, "level_8_equal", "cnt", "8_equal"},
    {catapult, "level_8_v0_10_5_catapult", "cnt", "8_v0_10_5_catapult"},
    {jam_jar, "level_9_jam_second_part", "cnt", "9_jam_second_part"},
    {falling_nuts, "level_9_v0_10_5_nutsfall", "cnt", "9_v0_10_5_nutsfall"},
    {basket_sums, "level_10_mushrooms", "cnt", "10_mushrooms"},
    {trampoline, "level_10_v0_10_5_batut", "cnt", "10_v0_10_5_batut"},
    {door_and_leaves, "level_11_leaves", "cnt", "11_leaves"},
    {mushroom_cards, "level_12_mushrooms", "cnt", "12_mushrooms"},
    {cones_in_order, "level_13_cone", "cnt", "13_cone"},
    {jumps, "level_13_v0_10_5_jumps", "cnt", "13_v0_10_5_jumps"},
    {cones_on_board, "level_14_cone", "cnt", "14_cone"},
    {seed_jar_sums, "level_15_cone", "cnt", "15_cone"},
    {merge_kitchen, "level_15_v0_10_5_merge", "cnt", "15_v0_10_5_merge"},
    {swaying_bags, "level_16_cone", "cnt", "16_cone"},
    {missing_addend, "level_17_window", "cnt", "17_window"},
    {missing_subtrahend, "level_18_picture", "cnt", "18_picture"},
    {counting_outro, "", "cnt", "video_outro"},
    {old_furniture_shop, "shp_shop_furniture", "shp", "shop_furniture"},
    {cafe, "shp_shop_food", "shp", "shop_food"},
    {showroom, "shp_shop_clothes", "shp", "shop_clothes"},
    {hub, "shp_hub", "shp", "hub"},
};

}  // namespace

// The row comes back as a copy, and its texts view string literals, so the result may be kept. Its
// `room` is the listed one and can differ from the argument; without a row it is the argument
// itself.
LevelName level_name(Room room) {
    const auto* row = std::ranges::find(level_names, listed_room(room), &LevelName::room);
    return row == std::end(level_names) ? LevelName{room} : *row;
}

std::string level_analytics_name(Game& game, Room room) {
    // These rooms serve many levels, so their own names would not tell which one was played. At
    // the end of `scales`, for instance, the last entered level gives "level_8_equal".
    const bool follows_a_level = is_number_stage(room) || room == end_of_level;
    const auto name = level_name(follows_a_level ? game.state<Progress>().last_entered_level() : room).metrics_name;
    // The fallback names the room that was passed in, not the level looked up for it.
    return std::string(name.empty() ? room_name(room) : name);
}

}  // namespace tt
