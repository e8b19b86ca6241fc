#include "progress/tracks.h"

#include "core/utilities.h"

namespace tt {

using enum Room;

namespace {

// Saves hold indices into these. Levels may be added or removed: `check_for_changed_levels` moves the saves along.
// clang-format off
constexpr Room numbers_levels[] = {
    rm_intro, rm_g1_game, rm_g2_game, rm_platformer_track_1, rm_g3_game,
    rm_rogalik_route_1, rm_g4_a_game, rm_platformer_track_2, rm_g5_game, rm_g6_game,
    rm_platformer_track_3, rm_g7_game, rm_g8_game, rm_platformer_track_4, rm_g9_game,
    rm_g0_game, rm_g0_game_10, rm_platformer_track_5, rm_g1_game_11, rm_g2_game_12,
    rm_g3_game_13, rm_g4_game_14, rm_g5_game_15, rm_g6_game_16, rm_g7_game_17,
    rm_g8_game_18, rm_g9_game_19, rm_g0_game_20, rm_outro, rm_dance,
};

constexpr Room counts_levels[] = {
    rm_mg_start, rm_storeroom, rm_aquarium, rm_mg_canal, rm_stump_jump,
    rm_mg_1, rm_mg_2, rm_mg_3, rm_mg_4, rm_mg_9_v1,
    rm_cooking_1, rm_mg_6, rm_mg_7, rm_mg_8, rm_catapult,
    rm_mg_9, rm_nuts_fall, rm_mg_10, rm_batut, rm_mg_11,
    rm_mg_12, rm_mg_13, rm_jumps, rm_mg_14, rm_mg_15,
    rm_merge, rm_mg_16, rm_mg_17, rm_mg_18, rm_mg_end,
};

constexpr Room rescue_rooms_by_number[] = {
    rm_g0_game, rm_g1_game, rm_g2_game, rm_g3_game, rm_g4_a_game,
    rm_g5_game, rm_g6_game, rm_g7_game, rm_g8_game, rm_g9_game,
    rm_g0_game_10, rm_g1_game_11, rm_g2_game_12, rm_g3_game_13, rm_g4_game_14,
    rm_g5_game_15, rm_g6_game_16, rm_g7_game_17, rm_g8_game_18, rm_g9_game_19,
    rm_g0_game_20,
};
// clang-format on

}  // namespace

std::span<const Room> first_play_order(Track track) {
    if (track == Track::numbers) return numbers_levels;
    return counts_levels;
}

Room listed_room(Room room) { return one_of(room, rm_cooking_2, rm_cooking_3) ? rm_cooking_1 : room; }

std::optional<Track> get_progress_type_from_room(Room room) {
    for (const Track track : {Track::numbers, Track::counting}) {
        if (array_find(first_play_order(track), listed_room(room)) >= 0) return track;
    }
    return std::nullopt;
}

std::optional<int> get_game_set_from_room(Room room) {
    const int number = array_find(rescue_rooms_by_number, room);
    return number >= 0 ? std::optional(number) : std::nullopt;
}

bool is_number_stage(Room room) { return one_of(room, rm_g11_game, rm_popit_iron, rm_g12_game, rm_g13_game); }

bool is_platformer_track(Room room) {
    return one_of(room, rm_platformer_track_1, rm_platformer_track_2, rm_platformer_track_3, rm_platformer_track_4,
                  rm_platformer_track_5);
}

}  // namespace tt
