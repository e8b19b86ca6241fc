#include "app/room_table.h"

#include "hub/daily/daily_reward.h"
#include "levels/arcade/aquarium/aquarium.h"
#include "levels/arcade/storeroom/storeroom.h"
#include "levels/counting/basket_sums/basket_sums.h"
#include "levels/counting/more_or_fewer/more_or_fewer.h"
#include "levels/numbers/bathroom/bathroom.h"
#include "levels/numbers/clock/clock.h"
#include "levels/numbers/iron/iron.h"
#include "levels/numbers/lake/lake.h"
#include "levels/numbers/nest/nest.h"
#include "levels/numbers/popit_iron/popit_iron.h"
#include "levels/numbers/sea/sea.h"
#include "localisation/language_room.h"
#include "scene/home_button.h"
#include "services/parents/page.h"
#include "shell/boot/start.h"
#include "shell/cartoons/cartoons.h"
#include "shell/level_end/level_end.h"
#include "shell/menu/menu.h"

namespace tt {
namespace {

struct Numbers {
    int first;
    int last;
};

struct Row {
    Room room;
    RoomScript (*script)();
    std::optional<Numbers> numbers;  // for a room that serves several
};

RoomScript empty_room() { return {}; }

// A room that has no row here is not built yet.
constexpr Row rows[] = {
    // Around the levels
    {Room::rm_start, start_room},
    {Room::rm_menu, menu_room},
    {Room::rm_transition_to_menu, transition_to_menu_room},
    {Room::rm_end_level, level_end_room},
    {Room::rm_daily_reward, daily_reward_room},
    {Room::rm_zagotovka, empty_room},

    // Languages and parents
    {Room::rm_langSel, language_room},
    {Room::rm_parental, parents_room},
    {Room::pc_android, older_android_page},
    {Room::pc_ios, older_ios_page},

    // Cartoons
    {Room::rm_intro, intro_room},
    {Room::rm_map, map_room},
    {Room::rm_freeze, freeze_room},
    {Room::rm_outro, outro_room},
    {Room::rm_mg_start, counting_intro_room},
    {Room::rm_mg_end, counting_outro_room},

    // Numbers: rescues
    {Room::rm_g1_game, sea_room},
    {Room::rm_g2_game, nest_of_2_room},
    {Room::rm_g2_game_12, nest_of_12_room},
    {Room::rm_g4_a_game, lake_room},

    // Numbers: stages
    {Room::rm_g11_game, bathroom_room, Numbers{0, 20}},
    {Room::rm_g12_game, iron_room, Numbers{11, 20}},
    {Room::rm_popit_iron, popit_iron_room, Numbers{0, 10}},
    {Room::rm_g13_game, clock_room, Numbers{0, 20}},

    // Counting
    {Room::rm_mg_1, berry_bushes_room},
    {Room::rm_mg_2, nut_trees_room},
    {Room::rm_mg_3, fruit_trees_room},
    {Room::rm_mg_10, basket_sums_room},

    // Arcade
    {Room::rm_storeroom, storeroom_room},
    {Room::rm_aquarium, aquarium_room},
};

}  // namespace

void define_rooms(Game& game) {
    name_all_rooms(game);
    for (const Row& row : rows) define_room(game, row.room, row.script());
}

std::vector<Visit> every_visit() {
    std::vector<Visit> visits;
    for (const Row& row : rows) {
        if (row.numbers) {
            for (int number = row.numbers->first; number <= row.numbers->last; ++number) {
                visits.push_back({row.room, number});
            }
        } else if (row.room != Room::rm_start) {
            visits.push_back({row.room});
        }
    }
    return visits;
}

}  // namespace tt
