#pragma once

#include <optional>
#include <string_view>

namespace tt {

class Game;

// Saves and remote values hold these numbers, so they never change.
enum class Room {
    none = -4,
    rm_rogalik_route_2 = 0,
    rm_aquarium = 1,
    rm_mg_19 = 2,
    rm_cooking_2 = 3,
    rm_batut = 4,
    rm_platformer_track_5 = 5,
    rm_mg_6 = 6,
    rm_merge = 7,
    rm_platformer_track_3 = 8,
    rm_rogalik = 9,
    rm_nuts_fall = 10,
    rm_zagotovka = 11,
    rm_rogalik_dungeon_2 = 12,
    rm_rogalik_route_1 = 13,
    rm_cooking_1 = 14,
    rm_transition_to_menu = 15,
    rm_popit_iron = 16,
    rm_hub = 17,
    rm_platformer_debug = 18,
    rm_platformer_track_2 = 19,
    rm_daily_reward = 20,
    rm_daily_watering = 21,
    rm_rogalik_dungeon_1 = 22,
    rm_end_level = 23,
    rm_g4_a_game = 24,
    rm_stump_jump = 25,
    rm_platformer_track_1 = 26,
    rm_catapult = 27,
    rm_platformer_track_4 = 28,
    rm_mg_20 = 29,
    rm_platformer = 30,
    rm_mg_9_v1 = 31,
    rm_mg_21 = 32,
    rm_age_input = 33,
    rm_storeroom = 34,
    rm_pop_it = 35,
    rm_cooking_3 = 36,
    rm_start = 37,
    rm_intro = 38,
    rm_map = 39,
    rm_freeze = 40,
    rm_outro = 41,
    rm_dance = 42,
    rm_mg_start = 43,
    rm_mg_end = 44,
    rm_unused_45 = 45,
    rm_menu = 46,
    rm_unused_47 = 47,
    rm_unused_48 = 48,
    rm_g0_game = 49,
    rm_g0_game_1 = 50,
    rm_g0_game_2_20 = 51,
    rm_g0_game_2_10 = 52,
    rm_g1_game = 53,
    rm_g2_game = 54,
    rm_g3_game = 55,
    rm_g4_game = 56,
    rm_g5_game = 57,
    rm_g6_game = 58,
    rm_g7_game = 59,
    rm_g8_game = 60,
    rm_g9_game = 61,
    rm_g0_game_10 = 62,
    rm_g1_game_11 = 63,
    rm_g2_game_12 = 64,
    rm_g3_game_13 = 65,
    rm_g4_game_14 = 66,
    rm_g5_game_15 = 67,
    rm_g6_game_16 = 68,
    rm_g7_game_17 = 69,
    rm_g8_game_18 = 70,
    rm_g9_game_19 = 71,
    rm_g0_game_20 = 72,
    rm_g11_game = 73,
    rm_g12_game = 74,
    rm_g13_game = 75,
    rm_g14_game = 76,
    rm_langSel = 77,
    rm_unused_78 = 78,
    rm_unused_79 = 79,
    rm_parental = 80,
    pc_android = 81,
    pc_ios = 82,
    rm_mg_1 = 83,
    rm_mg_2 = 84,
    rm_mg_3 = 85,
    rm_mg_4 = 86,
    rm_mg_5 = 87,
    rm_mg_6_2 = 88,
    rm_mg_6_3 = 89,
    rm_jumps = 90,
    rm_mg_7 = 91,
    rm_mg_8 = 92,
    rm_mg_9 = 93,
    rm_mg_10 = 94,
    rm_mg_11 = 95,
    rm_mg_12 = 96,
    rm_mg_13 = 97,
    rm_mg_14 = 98,
    rm_fakeshot = 99,
    rm_mg_15 = 100,
    rm_mg_16 = 101,
    rm_mg_canal = 102,
    rm_mg_17 = 103,
    rm_mg_18 = 104,
    rm_game = 105,
    rm_test = 106,
};

constexpr int room_count = static_cast<int>(Room::rm_test) + 1;

// Empty for a number that is no room.
std::string_view room_name(Room room);
std::optional<Room> find_room(std::string_view name);

Room current_room(const Game& game);

// The plain change: no fade, no loading, no record of progress. Scenes leave through `room_goto_load` instead.
void room_goto(Game& game, Room room);

enum class Track { numbers = 0, counting = 1 };

// The child's way from room to room.
struct Journey {
    Room room_next_ = Room::none;      // being entered, or entered last
    Room room_pre = Room::none;        // left last, the transition to the menu not counting
    int game_set = -1;                 // the number that a chain of scenes carries along; -1 before the first
    std::optional<Track> menu_switch;  // played last, or chosen on the menu; none before the first level
    bool ending_room = false;          // the old room's instances are being ended

    bool leaving_for_menu() const { return room_next_ == Room::rm_menu || room_next_ == Room::rm_transition_to_menu; }
};

}  // namespace tt
