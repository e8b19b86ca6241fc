/*
 * Holds the table of themes and what differs between them in scenery and sound. The level picks
 * one theme from jumps_themes() and passes it back to the functions here. They name pictures by
 * slot, so that theme's resources have to be loaded before anything is created.
 */
#include "levels/arcade/jumps/themes.h"

#include <algorithm>
#include <exception>

#include "core/logging.h"

namespace tt {
namespace {

// The kitchen's world ahead falls into four sections, each with a thing on the wall and one on the floor in front.
constexpr int kitchen_sections = 4;
// 774, or three steps of 258.
constexpr double section_width = 3096.0 / kitchen_sections;
constexpr double top_thing_inset = 50;
constexpr double bottom_thing_inset = 160;
constexpr double in_front = -1;

struct Thing {
    const char* slot;
    double y;
    // The depth in top_things, but the scale in bottom_things, whose things all stand at the depth
    // in_front.
    double depth_or_scale;
};

constexpr Thing top_things[kitchen_sections] = {
    {"spr_back_anim", 256, 3}, {"spr_both_3", 165, 2}, {"spr_top_1", 20, 2}, {"spr_back_anim", 256, 3}};
constexpr Thing bottom_things[kitchen_sections] = {
    {"spr_bot_1", 540, 0.75}, {"spr_bot_3", 570, 1}, {"spr_bot_2", 550, 1}, {"spr_both_1", 555, 0.8}};

constexpr Vec2 bagel_places[] = {{750, 256}, {1500, 256}};
constexpr double bagel_depth = 9;
// One under each item: the two that lie there at the start and one for each of the eight jumps.
// The last stands at 165 + 9 * 258 = 2487, which is where the spot at 681 is in the world after
// seven scrolls of 258.
constexpr int can_count = 10;
constexpr double first_can_x = 165;
constexpr double can_spacing = 258;
constexpr double can_y = 537;
constexpr double can_depth = 2;
constexpr int can_looks = 4;
constexpr double perch_depth = 1.5;  // behind the item, before the scenery

void set_up_kitchen(Actor& level) {
    std::vector<Thing> below(std::begin(bottom_things), std::end(bottom_things));
    // The things on the floor change places from game to game, each used once, while those on the
    // wall keep their order and only their x varies.
    level.random().shuffle(below);
    for (int section = 0; section < kitchen_sections; ++section) {
        const double left = section * section_width;
        const Thing& top = top_things[section];
        // The insets keep neighbours apart: in the first section a wall thing lands between 50 and
        // 724, in the second between 824 and 1498.
        const int top_x =
            level.random().between(int(left + top_thing_inset), int(left + section_width - top_thing_inset));
        level.create<Decoration>({double(top_x), top.y}, top.depth_or_scale, level.slot(top.slot));

        const Thing& bottom = below[section];
        const int bottom_x =
            level.random().between(int(left + bottom_thing_inset), int(left + section_width - bottom_thing_inset));
        const auto thing = level.create<Decoration>({double(bottom_x), bottom.y}, in_front, level.slot(bottom.slot));
        thing->scale = uniform(bottom.depth_or_scale);
    }
}

void set_up_cans(Actor& level) {
    for (int bagel = 0; bagel < std::ssize(bagel_places); ++bagel) {
        // Bagel pictures count from 1, can pictures from 0.
        level.create<Decoration>(bagel_places[bagel], bagel_depth,
                                 level.slot("spr_bagel_" + std::to_string(bagel + 1)));
    }
    for (int can = 0; can < can_count; ++can) {
        const std::string look = "spr_can_" + std::to_string(level.random().between(0, can_looks - 1));
        level.create<Decoration>({first_can_x + can * can_spacing, can_y}, can_depth, level.slot(look));
    }
}

}  // namespace

const std::vector<JumpsTheme>& jumps_themes() {
    using enum JumpsTheme::Kind;
    // Built on the first call and kept, so references to a theme stay valid. In each row the two
    // placed items and the spot lie 258 apart, as 165, 423 and 681 do, so one scroll carries an
    // item from the spot to the place of the one before it. A change to one of the three has to
    // keep that distance.
    static const std::vector<JumpsTheme> themes{
        {kitchen,
         "rm_jumps_kitchen",
         {"mg_prizhko_testo_start", "mg_prizhki_testo_action"},
         Streamed::quiet_room,
         {681, 414},
         {165, 423},
         40,
         {{"spr_back", nullptr, 1024, 10}}},
        {river,
         "rm_jumps_river",
         {"mg_prizhki_podushki_start", "mg_prizhki_podushki_action"},
         Streamed::sunny_meadow,
         {691, 454},
         {175, 433},
         20,
         {{"spr_back_tree", "spr_back_volley", 1393, 10},
          {"spr_back_bush", nullptr, 1393, 9},
          {"spr_back_river", nullptr, 1024, 0}}},
        {cans,
         "rm_jumps_banki",
         {"mg_prizhki_banki_start", "mg_prizhki_banki_action"},
         Streamed::quiet_room,
         {681, 414},
         {165, 423},
         20,
         {{"spr_back", nullptr, 1024, 10}}},
    };
    return themes;
}

void scatter_decoration(Actor& level, const JumpsTheme& theme) {
    // The river has nothing to scatter; its scenery is all in its layers.
    if (theme.kind == JumpsTheme::Kind::kitchen) set_up_kitchen(level);
    if (theme.kind == JumpsTheme::Kind::cans) set_up_cans(level);
}

// Being a Decoration, it scrolls away with the rest when the world moves on.
void prop_up_waiting_item(Actor& level, Vec2 at) { level.create<Decoration>(at, perch_depth, level.slot("spr_perch")); }

void play_landing_sound(const Actor& level, const JumpsTheme& theme) {
    switch (theme.kind) {
        case JumpsTheme::Kind::kitchen: level.play_sound(Streamed::number_lands_on_pancake, {.gain = 0.3}); break;
        case JumpsTheme::Kind::river: level.play_sound(Streamed::number_lands_on_pillow, {.gain = 0.5}); break;
        case JumpsTheme::Kind::cans: level.play_sound(Sound::cans, {.gain = 0.5}); break;
    }
}

}  // namespace tt
