#include "progress/level_names.h"

#include <algorithm>

#include "engine/game.h"
#include "progress/progress.h"

namespace tt {

using enum Room;

namespace {

constexpr LevelName level_names[] = {
    {rm_menu, "mnu_0", "mnu", "0"},
    {rm_parental, "PK_0", "PK", "0"},
    {rm_intro, "num_video_intro", "num", "video_intro"},
    {rm_g1_game, "num_1", "num", "1"},
    {rm_g2_game, "num_2", "num", "2"},
    {rm_platformer_track_1, "platformer_1"},
    {rm_g3_game, "num_3", "num", "3"},
    {rm_rogalik_route_1, "numbers_hidden_nuts"},
    {rm_g4_a_game, "num_4", "num", "4"},
    {rm_platformer_track_2, "platformer_2"},
    {rm_g5_game, "num_5", "num", "5"},
    {rm_g6_game, "num_6", "num", "6"},
    {rm_platformer_track_3, "platformer_3"},
    {rm_g7_game, "num_7", "num", "7"},
    {rm_g8_game, "num_8", "num", "8"},
    {rm_platformer_track_4, "platformer_4"},
    {rm_g9_game, "num_9", "num", "9"},
    {rm_g0_game, "num_0", "num", "0"},
    {rm_g0_game_10, "num_10", "num", "10"},
    {rm_platformer_track_5, "platformer_5"},
    {rm_g1_game_11, "num_11", "num", "11"},
    {rm_g2_game_12, "num_12", "num", "12"},
    {rm_g3_game_13, "num_13", "num", "13"},
    {rm_g4_game_14, "num_14", "num", "14"},
    {rm_g5_game_15, "num_15", "num", "15"},
    {rm_g6_game_16, "num_16", "num", "16"},
    {rm_g7_game_17, "num_17", "num", "17"},
    {rm_g8_game_18, "num_18", "num", "18"},
    {rm_g9_game_19, "num_19", "num", "19"},
    {rm_g0_game_20, "num_20", "num", "20"},
    {rm_outro, "num_video_outro", "num", "video_outro"},
    {rm_dance, "num_mini_games", "num", "mini_games"},
    {rm_pop_it, "num_pop_it", "num", "pop_it"},
    {rm_g4_game, "num_4", "num", "4"},
    {rm_mg_start, "cnt_video_intro", "cnt", "video_intro"},
    {rm_storeroom, "store", "num", "store"},
    {rm_aquarium, "aqua", "num", "aqua"},
    {rm_mg_canal, "canal", "num", "canal"},
    {rm_stump_jump, "stump", "num", "stump"},
    {rm_mg_1, "level_1_berries", "cnt", "1_berries"},
    {rm_mg_2, "level_2_nuts", "cnt", "2_nuts"},
    {rm_mg_3, "level_3_apple", "cnt", "3_apple"},
    {rm_mg_4, "level_4_mushrooms", "cnt", "4_mushrooms"},
    {rm_mg_9_v1, "level_5_jam_first_part", "cnt", "5_jam_first_part"},
    {rm_cooking_1, "level_5_v0_10_5_cooking", "cnt", "5_v0_10_5_cooking"},
    {rm_mg_6, "level_6_route", "cnt", "6_route"},
    {rm_mg_7, "level_7_nuts_heat", "cnt", "7_nuts_heat"},
    {rm_mg_8, "level_8_equal", "cnt", "8_equal"},
    {rm_catapult, "level_8_v0_10_5_catapult", "cnt", "8_v0_10_5_catapult"},
    {rm_mg_9, "level_9_jam_second_part", "cnt", "9_jam_second_part"},
    {rm_nuts_fall, "level_9_v0_10_5_nutsfall", "cnt", "9_v0_10_5_nutsfall"},
    {rm_mg_10, "level_10_mushrooms", "cnt", "10_mushrooms"},
    {rm_batut, "level_10_v0_10_5_batut", "cnt", "10_v0_10_5_batut"},
    {rm_mg_11, "level_11_leaves", "cnt", "11_leaves"},
    {rm_mg_12, "level_12_mushrooms", "cnt", "12_mushrooms"},
    {rm_mg_13, "level_13_cone", "cnt", "13_cone"},
    {rm_jumps, "level_13_v0_10_5_jumps", "cnt", "13_v0_10_5_jumps"},
    {rm_mg_14, "level_14_cone", "cnt", "14_cone"},
    {rm_mg_15, "level_15_cone", "cnt", "15_cone"},
    {rm_merge, "level_15_v0_10_5_merge", "cnt", "15_v0_10_5_merge"},
    {rm_mg_16, "level_16_cone", "cnt", "16_cone"},
    {rm_mg_17, "level_17_window", "cnt", "17_window"},
    {rm_mg_18, "level_18_picture", "cnt", "18_picture"},
    {rm_mg_end, "", "cnt", "video_outro"},
    {rm_mg_19, "shp_shop_furniture", "shp", "shop_furniture"},
    {rm_mg_20, "shp_shop_food", "shp", "shop_food"},
    {rm_mg_21, "shp_shop_clothes", "shp", "shop_clothes"},
    {rm_hub, "shp_hub", "shp", "hub"},
};

}  // namespace

LevelName level_name(Room room) {
    const auto* row = std::ranges::find(level_names, listed_room(room), &LevelName::room);
    return row == std::end(level_names) ? LevelName{room} : *row;
}

std::string get_level_metrics_name(Game& game, Room room) {
    const bool follows_a_level = is_number_stage(room) || room == rm_end_level;
    const auto name = level_name(follows_a_level ? game.state<Progress>().get_last_level() : room).metrics_name;
    return std::string(name.empty() ? room_name(room) : name);
}

}  // namespace tt
