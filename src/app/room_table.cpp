/*
 * Ties rooms to the functions that make their scripts, in one constant table with two readers. At
 * launch define_rooms walks it to register a script for each row with the game, and every_visit
 * walks it to list the ways into the rooms. Since both go by the same rows, a room added to the
 * table is registered and listed without further changes here. The table holds functions and not
 * finished scripts, so it carries no state from one game to the next.
 */
#include "app/room_table.h"

#include "hub/cafe/cafe.h"
#include "hub/daily/daily_reward.h"
#include "hub/home/home.h"
#include "hub/old_shop/old_shop.h"
#include "hub/showroom/showroom.h"
#include "hub/watering/watering.h"
#include "levels/arcade/aquarium/aquarium.h"
#include "levels/arcade/canal/canal.h"
#include "levels/arcade/catapult/catapult.h"
#include "levels/arcade/cooking/cooking.h"
#include "levels/arcade/falling_nuts/falling_nuts.h"
#include "levels/arcade/jumps/jumps.h"
#include "levels/arcade/merge/merge.h"
#include "levels/arcade/storeroom/storeroom.h"
#include "levels/arcade/stump_jump/stump_jump.h"
#include "levels/arcade/trampoline/trampoline.h"
#include "levels/counting/apples/apples.h"
#include "levels/counting/basket_sums/basket_sums.h"
#include "levels/counting/cones/cones.h"
#include "levels/counting/cracking_nuts/cracking_nuts.h"
#include "levels/counting/hidden_sum/hidden_sum.h"
#include "levels/counting/jam_jar/jam_jar.h"
#include "levels/counting/more_or_fewer/more_or_fewer.h"
#include "levels/counting/mushroom_cards/mushroom_cards.h"
#include "levels/counting/mushrooms/mushrooms.h"
#include "levels/counting/roads/roads.h"
#include "levels/counting/scales/scales.h"
#include "levels/counting/seeds/seeds.h"
#include "levels/numbers/arrival/arrival.h"
#include "levels/numbers/bathroom/bathroom.h"
#include "levels/numbers/bear/bear.h"
#include "levels/numbers/clock/clock.h"
#include "levels/numbers/clouds/clouds.h"
#include "levels/numbers/dance/dance.h"
#include "levels/numbers/fireflies/fireflies.h"
#include "levels/numbers/fishing/fishing.h"
#include "levels/numbers/fog/fog.h"
#include "levels/numbers/four_locks/four_locks.h"
#include "levels/numbers/iron/iron.h"
#include "levels/numbers/labyrinth/labyrinth.h"
#include "levels/numbers/lake/lake.h"
#include "levels/numbers/leapfrog/leapfrog.h"
#include "levels/numbers/lianas/lianas.h"
#include "levels/numbers/mole/mole.h"
#include "levels/numbers/nest/nest.h"
#include "levels/numbers/padlocks/padlocks.h"
#include "levels/numbers/polish/polish.h"
#include "levels/numbers/pond/pond.h"
#include "levels/numbers/popit_iron/popit_iron.h"
#include "levels/numbers/sea/sea.h"
#include "levels/numbers/snow/snow.h"
#include "levels/numbers/stones/stones.h"
#include "levels/numbers/tree/tree.h"
#include "levels/numbers/volcano/volcano.h"
#include "levels/quest/dungeon/dungeon.h"
#include "levels/quest/world/quest_rooms.h"
#include "levels/ride/editor/road_editor.h"
#include "levels/ride/ride/ride.h"
#include "localisation/language_room.h"
#include "scene/home_button.h"
#include "services/ad_video/movie_player.h"
#include "services/age_gate/age_gate.h"
#include "services/parents/page.h"
#include "shell/boot/start.h"
#include "shell/cartoons/cartoons.h"
#include "shell/level_end/level_end.h"
#include "shell/menu/menu.h"

namespace tt {
namespace {

// Both ends belong to the range, so {11, 20} stands for ten numbers. `first` must not be greater
// than `last`: the room would still be registered, but every_visit would list no visit for it.
struct Numbers {
    int first;
    int last;
};

// Filled in by position, so the order of the members matters to each row of the table. A row may
// leave out the last member, which then stays empty.
struct Row {
    Room room;
    // A plain function pointer, which lets the table be constexpr. It takes no game, so a script
    // that needs one receives it later, as the creation code of test_room does. Several rows may
    // share a function: the five ride tracks all name ride_room, and it is called once for each of
    // them.
    RoomScript (*script)();
    // Read by every_visit alone. Changing a range here changes which visits are listed, not what
    // the room does with a number.
    std::optional<Numbers> numbers;  // for a room that serves several
};

// A script with all its fields at their defaults. The row that uses it still matters, because it
// gets the room registered and listed as a visit.
RoomScript empty_room() { return {}; }

// Where the developers' tools try things out; its home button leads back.
RoomScript test_room() {
    // The lambda captures nothing and works on the game it is handed, so the script does not
    // depend on the game that was being set up when it was made.
    return {.creation_code = [](Game& game) { set_up_game_room(game); }};
}

// A room that has no row here is not built yet.
constexpr Row rows[] = {
    // Around the levels
    {Room::boot, start_room},
    {Room::menu, menu_room},
    {Room::way_to_menu, transition_to_menu_room},
    {Room::end_of_level, level_end_room},
    {Room::ad_video, ad_video_room},
    {Room::age_input, age_input_room},
    {Room::daily_reward, daily_reward_room},
    {Room::hub, hub_room},
    {Room::showroom, showroom_room},
    {Room::cafe, cafe_room},
    {Room::daily_watering, daily_watering_room},
    {Room::old_furniture_shop, old_furniture_shop_room},
    {Room::empty_template, empty_room},
    {Room::test, test_room},

    // Languages and parents
    {Room::languages, language_room},
    {Room::parents, parents_room},
    {Room::old_parents_android, older_android_page},
    {Room::old_parents_ios, older_ios_page},

    // Cartoons
    {Room::numbers_intro, intro_room},
    {Room::map, map_room},
    {Room::freeze, freeze_room},
    {Room::numbers_outro, outro_room},
    {Room::counting_intro, counting_intro_room},
    {Room::counting_outro, counting_outro_room},

    // Numbers: rescues
    {Room::rescue_0, fog_room},
    {Room::rescue_1, sea_room},
    {Room::rescue_2, nest_of_2_room},
    {Room::rescue_12, nest_of_12_room},
    {Room::rescue_4, lake_room},
    {Room::rescue_5, fishing_of_5_room},
    {Room::rescue_15, fishing_of_15_room},
    {Room::rescue_8, volcano_room},
    {Room::rescue_3, clouds_room},
    {Room::rescue_13, stones_room},
    {Room::rescue_7, padlocks_room},
    {Room::rescue_17, four_locks_room},
    {Room::rescue_9, bear_room},
    {Room::rescue_19, fireflies_room},
    {Room::rescue_6, snow_room},
    {Room::rescue_16, lianas_room},
    {Room::rescue_14, pond_room},
    {Room::rescue_18, mole_room},
    {Room::rescue_11, tree_room},
    {Room::rescue_10, labyrinth_of_10_room},
    {Room::arrival_of_10, arrival_of_10_room},
    {Room::rescue_20, labyrinth_of_20_room},
    {Room::arrival_of_20, arrival_of_20_room},

    // Numbers: stages
    {Room::bathroom, bathroom_room, Numbers{0, 20}},
    {Room::iron, iron_room, Numbers{11, 20}},
    {Room::popit, popit_iron_room, Numbers{0, 10}},
    {Room::polish, polish_room, Numbers{0, 20}},
    {Room::dance_picker, dance_room},
    {Room::popit_leapfrog, leapfrog_room},
    {Room::clock, clock_room, Numbers{0, 20}},

    // The quest
    {Room::quest_route_1, quest_route_1_room},
    {Room::quest_route_2, quest_route_2_room},
    {Room::quest, quest_developers_room},
    {Room::quest_dungeon_1, quest_dungeon_1_room},
    {Room::quest_dungeon_2, quest_dungeon_2_room},

    // Counting
    {Room::bushes, berry_bushes_room},
    {Room::nut_trees, nut_trees_room},
    {Room::apple_trees, fruit_trees_room},
    {Room::tall_and_short, tall_and_short_room},
    {Room::big_and_small, big_and_small_room},
    {Room::roads, long_and_short_roads_room},
    {Room::roads_2, three_room_road_room},
    {Room::roads_3, three_room_road_end_room},
    {Room::cracking_nuts, cracking_nuts_room},
    {Room::scales, scales_room},
    {Room::jam_jar_first_part, jam_jar_first_part_room},
    {Room::jam_jar, jam_jar_room},
    {Room::basket_sums, basket_sums_room},
    {Room::door_and_leaves, hidden_sum_room},
    {Room::mushroom_cards, mushroom_cards_room},
    {Room::cones_in_order, cones_in_order_room},
    {Room::cones_on_board, cones_on_board_room},
    {Room::seed_jar_sums, seed_jar_sums_room},
    {Room::swaying_bags, swaying_bags_room},
    {Room::missing_addend, missing_addend_room},
    {Room::missing_subtrahend, missing_subtrahend_room},

    // Arcade
    {Room::storeroom, storeroom_room},
    {Room::aquarium, aquarium_room},
    {Room::catapult, catapult_room},
    {Room::falling_nuts, falling_nuts_room},
    {Room::merge_kitchen, merge_kitchen_room},
    {Room::trampoline, trampoline_room},

    // Numbers: the rides
    {Room::ride_track_1, ride_room},
    {Room::ride_track_2, ride_room},
    {Room::ride_track_3, ride_room},
    {Room::ride_track_4, ride_room},
    {Room::ride_track_5, ride_room},
    {Room::ride, ride_without_garage_room},
    {Room::road_editor, road_editor_room},
    {Room::canal, canal_room},
    {Room::stump_jump, stump_jump_room},
    {Room::jumps, jumps_room},
    {Room::cooking_1, cooking_1_room},
    {Room::cooking_2, cooking_2_room},
    {Room::cooking_3, cooking_3_room},
};

}  // namespace

// Must run before a room is entered; launch calls it ahead of the move to the boot room, whose
// script is registered here like the others.
void define_rooms(Game& game) {
    // Done once for the game and apart from the loop, so it does not depend on which rooms have a
    // row.
    name_all_rooms(game);
    // The script is made here, afresh for each row and each game, so two rooms that share a
    // function still get a script each.
    for (const Row& row : rows) define_room(game, row.room, row.script());
}

// Needs no game, as it reads the table and calls none of the script functions. The visits come in
// the order of the rows, and within a row from the lowest number to the highest. The five rows
// with a range give 21 + 10 + 11 + 21 + 21 = 84 visits; every other row gives one, except the boot
// room's.
std::vector<Visit> every_visit() {
    std::vector<Visit> visits;
    for (const Row& row : rows) {
        // The range is looked at first, so the test for the boot room below applies only to rows
        // without one. The boot room's row has none and is therefore left out.
        if (row.numbers) {
            // The end is included: for {0, 10} the loop runs eleven times, with 0 and 10 among the
            // numbers.
            for (int number = row.numbers->first; number <= row.numbers->last; ++number) {
                visits.push_back({row.room, number});
            }
        } else if (row.room != Room::boot) {
            // The number stays empty here rather than 0, because 0 is a real number that rooms
            // such as the bathroom serve.
            visits.push_back({row.room});
        }
    }
    return visits;
}

}  // namespace tt
