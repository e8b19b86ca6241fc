#include "core/rooms.h"

#include <algorithm>
#include <array>

#include "engine/game.h"

namespace tt {
namespace {

// In the order of their numbers.
constexpr std::array<std::string_view, room_count> names{"rm_rogalik_route_2",
                                                         "rm_aquarium",
                                                         "rm_mg_19",
                                                         "rm_cooking_2",
                                                         "rm_batut",
                                                         "rm_platformer_track_5",
                                                         "rm_mg_6",
                                                         "rm_merge",
                                                         "rm_platformer_track_3",
                                                         "rm_rogalik",
                                                         "rm_nuts_fall",
                                                         "rm_zagotovka",
                                                         "rm_rogalik_dungeon_2",
                                                         "rm_rogalik_route_1",
                                                         "rm_cooking_1",
                                                         "rm_transition_to_menu",
                                                         "rm_popit_iron",
                                                         "rm_hub",
                                                         "rm_platformer_debug",
                                                         "rm_platformer_track_2",
                                                         "rm_daily_reward",
                                                         "rm_daily_watering",
                                                         "rm_rogalik_dungeon_1",
                                                         "rm_end_level",
                                                         "rm_g4_a_game",
                                                         "rm_stump_jump",
                                                         "rm_platformer_track_1",
                                                         "rm_catapult",
                                                         "rm_platformer_track_4",
                                                         "rm_mg_20",
                                                         "rm_platformer",
                                                         "rm_mg_9_v1",
                                                         "rm_mg_21",
                                                         "rm_age_input",
                                                         "rm_storeroom",
                                                         "rm_pop_it",
                                                         "rm_cooking_3",
                                                         "rm_start",
                                                         "rm_intro",
                                                         "rm_map",
                                                         "rm_freeze",
                                                         "rm_outro",
                                                         "rm_dance",
                                                         "rm_mg_start",
                                                         "rm_mg_end",
                                                         "rm_unused_45",
                                                         "rm_menu",
                                                         "rm_unused_47",
                                                         "rm_unused_48",
                                                         "rm_g0_game",
                                                         "rm_g0_game_1",
                                                         "rm_g0_game_2_20",
                                                         "rm_g0_game_2_10",
                                                         "rm_g1_game",
                                                         "rm_g2_game",
                                                         "rm_g3_game",
                                                         "rm_g4_game",
                                                         "rm_g5_game",
                                                         "rm_g6_game",
                                                         "rm_g7_game",
                                                         "rm_g8_game",
                                                         "rm_g9_game",
                                                         "rm_g0_game_10",
                                                         "rm_g1_game_11",
                                                         "rm_g2_game_12",
                                                         "rm_g3_game_13",
                                                         "rm_g4_game_14",
                                                         "rm_g5_game_15",
                                                         "rm_g6_game_16",
                                                         "rm_g7_game_17",
                                                         "rm_g8_game_18",
                                                         "rm_g9_game_19",
                                                         "rm_g0_game_20",
                                                         "rm_g11_game",
                                                         "rm_g12_game",
                                                         "rm_g13_game",
                                                         "rm_g14_game",
                                                         "rm_langSel",
                                                         "rm_unused_78",
                                                         "rm_unused_79",
                                                         "rm_parental",
                                                         "pc_android",
                                                         "pc_ios",
                                                         "rm_mg_1",
                                                         "rm_mg_2",
                                                         "rm_mg_3",
                                                         "rm_mg_4",
                                                         "rm_mg_5",
                                                         "rm_mg_6_2",
                                                         "rm_mg_6_3",
                                                         "rm_jumps",
                                                         "rm_mg_7",
                                                         "rm_mg_8",
                                                         "rm_mg_9",
                                                         "rm_mg_10",
                                                         "rm_mg_11",
                                                         "rm_mg_12",
                                                         "rm_mg_13",
                                                         "rm_mg_14",
                                                         "rm_fakeshot",
                                                         "rm_mg_15",
                                                         "rm_mg_16",
                                                         "rm_mg_canal",
                                                         "rm_mg_17",
                                                         "rm_mg_18",
                                                         "rm_game",
                                                         "rm_test"};

}  // namespace

std::string_view room_name(Room room) {
    const int index = static_cast<int>(room);
    return index >= 0 && index < room_count ? names[index] : std::string_view{};
}

std::optional<Room> find_room(std::string_view name) {
    const auto* found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Room>(found - names.begin());
}

Room current_room(const Game& game) { return static_cast<Room>(game.rooms.current()); }

void room_goto(Game& game, Room room) { game.rooms.go_to(static_cast<int>(room)); }

}  // namespace tt
