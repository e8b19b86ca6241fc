/*
 * Answers how a room's card should look: its size, whether a frame is drawn beneath or above its
 * icon, and the frame's colour. The answers depend on nothing but the room or the card's index.
 */
#include "shell/menu/card_look.h"

#include "core/utilities.h"
#include "progress/tracks.h"

namespace tt {

using enum Room;

namespace {

constexpr CardSize ordinary_size;
constexpr CardSize numbers_movie_size{0.9, 0.5, {5, -40}, 1, 0.68};
constexpr CardSize counting_movie_size{0.6, 0.3, {20, 25}, 1.5, 1.1};

constexpr Colour tints[] = {{131, 52, 6}, {44, 108, 0}, {4, 79, 224},  {233, 78, 0},  {143, 0, 217},
                            {173, 38, 0}, {0, 65, 250}, {225, 0, 136}, {235, 110, 0}, {0, 139, 117}};
// A digit for each card: its place in `tints`.
constexpr std::string_view blender_rama = "01234567890123456789001234567894567890120123456789945678901234564";

bool is_numbers_movie(Room room) { return one_of(room, numbers_intro, numbers_outro, dance_picker); }
bool is_counting_movie(Room room) { return one_of(room, counting_intro, counting_outro); }

}  // namespace

// The reference is to a constant of this file, so callers may keep it.
const CardSize& card_size(Room room) {
    if (is_numbers_movie(room)) return numbers_movie_size;
    return is_counting_movie(room) ? counting_movie_size : ordinary_size;
}

bool is_movie_room(Room room) { return is_numbers_movie(room) || is_counting_movie(room); }

bool draw_frame_over(Room room) { return !is_movie_room(room) && !is_platformer_track(room) && room != ride; }

bool frame_on_top(Room room) {
    return one_of(room, canal, storeroom, stump_jump, aquarium, rescue_4, quest_route_1, quest_route_2);
}

// The index wraps at the end of the string, whose digits must stay within the ten tints. Card 22
// finds '1' there and takes the second tint, {44, 108, 0}.
Colour frame_tint(int card_index) { return tints[blender_rama[card_index % blender_rama.size()] - '0']; }

}  // namespace tt
