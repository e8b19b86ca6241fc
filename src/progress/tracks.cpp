/*
 * Answers questions about rooms from fixed tables, where a room's place decides the answer. The
 * play orders give a room's track, and a second kind of table gives the number that a rescue scene
 * frees. Rooms that share a level are first reduced to the one that is listed, so the tables need
 * hold just that one.
 */
#include "progress/tracks.h"

#include "core/utilities.h"

namespace tt {

using enum Room;

namespace {

// Saves hold indices into these. Levels may be added or removed: `check_for_changed_levels` moves the saves along.
// clang-format off
constexpr Room numbers_levels[] = {
    numbers_intro, rescue_1, rescue_2, ride_track_1, rescue_3,
    quest_route_1, rescue_4, ride_track_2, rescue_5, rescue_6,
    ride_track_3, rescue_7, rescue_8, ride_track_4, rescue_9,
    rescue_0, rescue_10, ride_track_5, rescue_11, rescue_12,
    rescue_13, rescue_14, rescue_15, rescue_16, rescue_17,
    rescue_18, rescue_19, rescue_20, numbers_outro, dance_picker,
};

constexpr Room counts_levels[] = {
    counting_intro, storeroom, aquarium, canal, stump_jump,
    bushes, nut_trees, apple_trees, tall_and_short, jam_jar_first_part,
    cooking_1, roads, cracking_nuts, scales, catapult,
    jam_jar, falling_nuts, basket_sums, trampoline, door_and_leaves,
    mushroom_cards, cones_in_order, jumps, cones_on_board, seed_jar_sums,
    merge_kitchen, swaying_bags, missing_addend, missing_subtrahend, counting_outro,
};

// The index is the number, so the order must stay: rescue_0 leads here, though in the play order
// it comes after rescue_9.
constexpr Room rescue_rooms_by_number[] = {
    rescue_0, rescue_1, rescue_2, rescue_3, rescue_4,
    rescue_5, rescue_6, rescue_7, rescue_8, rescue_9,
    rescue_10, rescue_11, rescue_12, rescue_13, rescue_14,
    rescue_15, rescue_16, rescue_17, rescue_18, rescue_19,
    rescue_20,
};
// clang-format on

}  // namespace

std::span<const Room> first_play_order(Track track) {
    if (track == Track::numbers) return numbers_levels;
    return counts_levels;
}

Room listed_room(Room room) { return one_of(room, cooking_2, cooking_3) ? cooking_1 : room; }

// cooking_3 is looked up as cooking_1 and so belongs to counting. A room in neither list, such as
// the menu, has no track.
std::optional<Track> track_of(Room room) {
    for (const Track track : {Track::numbers, Track::counting}) {
        if (index_in(first_play_order(track), listed_room(room)) >= 0) return track;
    }
    return std::nullopt;
}

// rescue_7 gives 7. rescue_0 gives 0, which is a real answer, so callers must test whether there
// is a result and not whether it is 0.
std::optional<int> set_of(Room room) {
    const int number = index_in(rescue_rooms_by_number, room);
    return number >= 0 ? std::optional(number) : std::nullopt;
}

bool is_number_stage(Room room) { return one_of(room, bathroom, popit, iron, clock); }

bool is_platformer_track(Room room) {
    return one_of(room, ride_track_1, ride_track_2, ride_track_3, ride_track_4, ride_track_5);
}

}  // namespace tt
